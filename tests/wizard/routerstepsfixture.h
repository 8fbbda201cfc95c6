#pragma once

#include "router/commands/routersettingsstate.h"
#include "router/ttestresults.h"
#include "tests/commands/routerfixture.h"
#include "tests/support/appcontextfixture.h"

// The router steps without their pages: a logged-on session to the simulator (RouterFixture)
// and a context (AppContextFixture) over a setup.ini of the test's own, waiting and telling
// progress as the session does.
class RouterStepsFixture {
public:
    explicit RouterStepsFixture(int scaleDivisor = 100);

    bool start();
    bool start(double restartSeconds);
    // Factory router plus `state`, a fresh logon, setup.ini replaced by `ini` with
    // [MAIN] RouterIP pointing at the simulator, and nothing shown, stored or tested yet.
    bool reset(const QString& ini, const QJsonObject& state = {});
    // The same with [MAIN] RouterIP set to `routerIp`.
    bool reset(const QString& ini, const QJsonObject& state, const QString& routerIp);

    QString storedPassword() const;

    RouterFixture router;
    AppContextFixture app;
    AppContext& context = app.context;
    ScriptedPresenter& presenter = app.presenter;
    MemorySecretStore& secrets = app.secrets;
    TTestResults RouterLogonResult;
    RouterSettingsState records;
};
