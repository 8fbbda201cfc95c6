#include "config/factorypassword.h"

#include "config/setupini.h"

QString DefaultFactoryAdminPassword() {
    return QStringLiteral("kelpy");
}

QString ReadFactoryAdminPassword(const SetupIni& ini) {
    return ini.readString(QStringLiteral("MAIN"), QStringLiteral("FactoryPassword"),
                          DefaultFactoryAdminPassword());
}
