#pragma once

#include "app/routewise/routewiserun.h"
#include "config/storedadminpassword.h"
#include "platform/registrystore.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/memorysecretstore.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptednetworkbackend.h"
#include "tests/support/scriptedpresenter.h"

#include <memory>

// A benchmark's aid: ROUTEWISE_BENCH_WAITS "default" or "fast" makes a run spend its real waits,
// the router's in the fast mode with "fast". Unset, the waits are scaled down a hundredfold.
inline QString benchWaits() {
    return qEnvironmentVariable("ROUTEWISE_BENCH_WAITS");
}

// One Routewise run on a copy of the demo kit, with the test forms of every seam. The kit's
// settings key "Routewise" exists, with InstallLocation pointing at the kit.
struct RunFixture {
    KitFixture kit;
    QTemporaryDir temp;
    RecordingPacer pacer{benchWaits().isEmpty() ? 100 : 1};
    ScriptedPresenter presenter;
    RecordingProgress progress;
    MemorySecretStore secrets;
    ScriptedNetworkBackend network;

    RunFixture() {
        RegistryKey key =
            RegistryKey::openOrCreate(QStringLiteral("Routewise"), kit.registryPath());
        key.writeString(QStringLiteral("InstallLocation"), kit.kitPath());
        // The demo kit's PC check stops the start-up at a modal report; its tests turn it on.
        kit.setIniIn(QStringLiteral("Minimum_PC_Requirements"), QStringLiteral("Enabled"),
                     QStringLiteral("False"));
        if (benchWaits() == QLatin1String("fast"))
            kit.setIniIn(QStringLiteral("MAIN"), QStringLiteral("FastRouterWaits"),
                         QStringLiteral("True"));
    }

    RoutewiseEnvironment environment(const QString& currentDir = {}) {
        RoutewiseEnvironment environment;
        environment.currentDir = currentDir.isEmpty() ? kit.kitPath() : currentDir;
        environment.registryBaseDir = kit.registryPath();
        environment.tempDir = temp.path() + u'/';
        environment.pacer = &pacer;
        environment.presenter = &presenter;
        environment.progress = &progress;
        environment.secretStore = &secrets;
        environment.networkBackend = &network;
        return environment;
    }

    std::unique_ptr<RoutewiseRun> makeRun(const QString& currentDir = {}) {
        return std::make_unique<RoutewiseRun>(environment(currentDir));
    }

    QString storedPassword(const QString& keyName = QStringLiteral("Routewise")) const {
        return secrets.secrets().value(QStringLiteral("Software/Quorra/") + keyName +
                                       QStringLiteral("/LocalString"));
    }

    void storePassword(const QString& password) {
        secrets.writeSecret(QStringLiteral("Software/Quorra/Routewise/LocalString"), password);
    }
};
