#include "app/routewise-cli/kitsettings.h"

#include "app/routewise-cli/cliarguments.h"
#include "config/datafiletext.h"
#include "config/factorypassword.h"
#include "config/mainsettings.h"
#include "router/routeraddress.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString setupIniPath(const QString& kitDir) {
    const QString folder = kitDir.isEmpty() ? QDir::currentPath() : kitDir;
    return QDir(folder).filePath(QStringLiteral("setup.ini"));
}

} // namespace

KitSettings::KitSettings(const CliRequest& request)
    : m_ini(setupIniPath(request.kitDir))
    , m_routerOption(request.routerAddress) {
    // Without --kit a folder without setup.ini is fine: every value takes its default.
    if (request.kitDir.isEmpty())
        return;
    m_problem = dataFileRefusal(m_ini.filePath());
    if (m_problem.isEmpty() && !QFileInfo::exists(m_ini.filePath()))
        m_problem = QStringLiteral("the kit folder %1 holds no setup.ini").arg(request.kitDir);
}

QString KitSettings::routerAddress() const {
    if (!m_routerOption.isEmpty())
        return m_routerOption;
    // A terminal user without a kit means the router as it came; an empty RouterIP names none.
    const QString address = ReadRouterIp(m_ini, kFactoryRouterAddress);
    return address.isEmpty() ? kFactoryRouterAddress : address;
}

bool KitSettings::splitRealm() const {
    return m_ini.readFlag(QStringLiteral("ROUTER_CONFIGURATION_PAGE"),
                          QStringLiteral("activeateUsenameList"), QStringLiteral("False"));
}

bool KitSettings::fastRouterWaits() const {
    return ReadFastRouterWaits(m_ini);
}

QString KitSettings::factoryPassword() const {
    return ReadFactoryAdminPassword(m_ini);
}
