#pragma once

#include "tests/startup/runfixture.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// A wizard run on the demo kit with its network page switched on and the router at
// `routerIp`, its range `range`.
inline void prepareNetworkPageKit(KitFixture& kit, const QString& routerIp, const QString& range) {
    kit.setIni(QStringLiteral("RouterIP"), routerIp);
    kit.setIni(QStringLiteral("RouterIPRange"), range);
    QFile file(kit.path(QStringLiteral("setup.ini")));
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString section = QStringLiteral("[NETWORK_CONNECTION_SETUP_PAGE]");
    const qsizetype at = text.indexOf(section);
    const qsizetype enabled = text.indexOf(QStringLiteral("Enabled=False"), at);
    if (at >= 0 && enabled > at)
        text.replace(enabled, 13, QStringLiteral("Enabled=True"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
}

// Through the package page, which shows the title bar, the step list and Previous, as a user
// would come.
inline void openNetworkPage(TfrmWizzard& wizard) {
    wizard.openPage(WizardPages::PackageContent);
    wizard.openPage(WizardPages::NetworkConnectionSetup);
}

inline NetworkConnectionSetupPage& networkPage(RoutewiseRun& run) {
    return *run.wizard()->networkConnectionSetupPage();
}

inline QString colourName(const QLabel* label) {
    return label->palette().color(QPalette::WindowText).name();
}
