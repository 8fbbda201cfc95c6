#pragma once

#include "config/appcontext.h"
#include "router/commands/routersettingsstate.h"
#include "router/ttestresults.h"
#include "tests/commands/routerfixture.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/scriptedpresenter.h"

#include <QTemporaryDir>

// The router steps without their pages: a logged-on session to the simulator (RouterFixture),
// a context over a setup.ini of the test's own, the scripted presenter and an in-memory keyring.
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
    QTemporaryDir dir;
    ScriptedPresenter presenter;
    MemorySecretStore secrets;
    AppContext context;
    TTestResults RouterLogonResult;
    RouterSettingsState records;
};
