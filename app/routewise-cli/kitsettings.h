#pragma once

#include "config/setupini.h"

#include <QString>

struct CliRequest;

// The operator kit's setup.ini as the terminal front end reads it. The kit folder is the
// current folder unless --kit names another.
class KitSettings {
public:
    explicit KitSettings(const CliRequest& request);

    // Why the kit cannot be used (a named kit folder without setup.ini); empty when it can.
    QString problem() const { return m_problem; }

    // --router, else [MAIN] RouterIP, else the router's factory address.
    QString routerAddress() const;
    // [ROUTER_CONFIGURATION_PAGE] activeateUsenameList: the account name is split at its "@".
    bool splitRealm() const;
    // [MAIN] FastRouterWaits, read as the Routewise start-up reads it.
    bool fastRouterWaits() const;
    // The factory administrator password, read as the Routewise start-up reads it.
    QString factoryPassword() const;

    const SetupIni& setupIni() const { return m_ini; }

private:
    SetupIni m_ini;
    QString m_routerOption;
    QString m_problem;
};
