/*
 * Ties the simulated router and the application context together and brings both back to a known
 * state for each test. start() is called once and needs the temporary directory; reset() then runs
 * before each test and reloads the context from a newly written setup.ini.
 */
#include "tests/wizard/routerstepsfixture.h"

#include "config/storedadminpassword.h"

#include <QFile>

RouterStepsFixture::RouterStepsFixture(int scaleDivisor)
    : router(scaleDivisor)
    , app(scaleDivisor) {
    context.AppTitle = QStringLiteral("Routewise");
    // The context only borrows these pointers. They stay valid because `router` is declared before
    // `app` and so is destroyed after it.
    context.pacer = &router.pacer;
    context.progress = &router.progress;
}

bool RouterStepsFixture::start() {
    return app.temp.isValid() && router.start();
}

bool RouterStepsFixture::start(double restartSeconds) {
    return app.temp.isValid() && router.start(restartSeconds);
}

bool RouterStepsFixture::reset(const QString& ini, const QJsonObject& state) {
    return reset(ini, state, router.sim.address());
}

bool RouterStepsFixture::reset(const QString& ini, const QJsonObject& state,
                               const QString& routerIp) {
    if (!router.reset(state))
        return false;
    const QString path = app.temp.filePath(QStringLiteral("setup.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // `ini` needs a section header of its own, or its first keys would fall into [MAIN].
    file.write((QStringLiteral("[MAIN]\nRouterIP=") + routerIp +
                QStringLiteral("\nRouterAdminPassword=kelpy\n\n") + ini)
                   .toUtf8());
    // Closing flushes the text to disk, which must happen before SetupIni reads the path.
    file.close();
    context.setupIni = SetupIni(path);
    context.RouterIP = routerIp;
    context.CurrentPingAddress.clear();
    presenter.clear();
    secrets = MemorySecretStore();
    RouterLogonResult = TTestResults();
    records = RouterSettingsState();
    return true;
}

QString RouterStepsFixture::storedPassword() const {
    return secrets.secrets().value(storedAdminPasswordName(context));
}
