#include "app/discstart/discstartmessages.h"

#include "app/discstart/discstartstartup.h"

QString DiscstartAppTitle() {
    return QStringLiteral("Main Menu");
}

AppContext DiscstartMessageContext(const TDiscstartGlobals& globals) {
    const SetupIni& ini = globals.setupIni;
    const auto main = [&ini](const char* key) {
        return ini.readString(QStringLiteral("MAIN"), QLatin1String(key));
    };
    AppContext context;
    context.RegKeyName = globals.RegKeyName;
    context.InstallDir = globals.InstallDir;
    context.ImagesDir = globals.ImagesDir;
    context.VideosDir = globals.VideosDir;
    context.MessageFile = globals.MessageFile;
    context.setupIni = globals.setupIni;
    context.registryKey = globals.registryKey;
    context.CDDrive = globals.registryKey.readString(QStringLiteral("CDDrive"));
    context.HelpDeskMode = globals.HelpDeskMode;
    context.AppTitle = DiscstartAppTitle();
    context.RouterName = main("RouterName");
    context.RouterIP = main("RouterIP");
    context.CompanyName = main("Company");
    context.SupplierName = main("SupplyerName");
    context.RouterHelpLine1 = main("routerHelpLine1");
    context.RouterHelpLine2 = main("routerHelpLine2");
    context.TavlinHelpLine = main("TavlinHelpLine");
    context.HomePage = main("HomePage");
    return context;
}
