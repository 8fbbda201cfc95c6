#include "config/mainsettings.h"

#include "config/appcontext.h"
#include "config/setupini.h"

namespace {

const QString kMain = QStringLiteral("MAIN");

} // namespace

QString ReadRouterIp(const SetupIni& ini, const QString& missing) {
    return ini.readString(kMain, QStringLiteral("RouterIP"), missing);
}

bool ReadFastRouterWaits(const SetupIni& ini) {
    return ini.readFlag(kMain, QStringLiteral("FastRouterWaits"), QStringLiteral("False"));
}

void ReadMainTexts(AppContext& context) {
    const SetupIni& ini = context.setupIni;
    const auto main = [&ini](const char* key) { return ini.readString(kMain, QLatin1String(key)); };
    context.RouterName = main("RouterName");
    // Messages show an unset address as nothing.
    context.RouterIP = ReadRouterIp(ini, QString());
    context.CompanyName = main("Company");
    context.SupplierName = main("SupplyerName");
    context.RouterHelpLine1 = main("routerHelpLine1");
    context.RouterHelpLine2 = main("routerHelpLine2");
    context.TavlinHelpLine = main("TavlinHelpLine");
    context.HomePage = main("HomePage");
}
