#pragma once

#include <QString>

class SetupIni;

// The router's factory administrator password is a setting, [MAIN] FactoryPassword, so that an
// operator whose routers leave the factory with another one can say so.

QString DefaultFactoryAdminPassword();
// The setting, or the default when setup.ini leaves it out.
QString ReadFactoryAdminPassword(const SetupIni& ini);
