#pragma once

#include <QString>
#include <QStringList>

// What the router steps gave the router, kept for the closing's check after the restart, and
// what they failed to set, so that the closing never claims it.
struct RouterChanges {
    bool accountSet = false;
    QString accountName;
    QString accountPassword;
    bool wirelessSet = false;
    QString networkName; // empty when not sent
    QString key;         // empty when not sent
    bool adminPasswordSet = false;
    QString adminPassword;
    bool phoneLinesSet = false;
    // Plain names ("the ISP account"), each once, in the order they failed.
    QStringList notSet;

    void failed(const QString& what) {
        if (!notSet.contains(what))
            notSet.append(what);
    }
    void succeeded(const QString& what) { notSet.removeAll(what); }
};

// The names the router steps and the closing use for what they set.
namespace RouterChangeNames {
inline QString account() {
    return QStringLiteral("the ISP account");
}
inline QString wireless() {
    return QStringLiteral("the wireless network name and key");
}
inline QString adminPassword() {
    return QStringLiteral("the new administrator password");
}
inline QString phoneLine(int line) {
    return QStringLiteral("VoIP line %1").arg(line);
}
inline QString phoneLines() {
    return QStringLiteral("the VoIP lines");
}
} // namespace RouterChangeNames

// What the wizard remembers while its window lives; every flag starts false.
struct WizardState {
    // The step flags: each gates Next on its page outside help-desk mode.
    bool NetworkStepDone = false;
    bool DiagnosticsPassed = false;
    bool IspAccountSubmitted = false;
    bool IspTestPassed = false;
    bool AdminPasswordApplied = false;
    // The generated content of those pages exists; cleared each time the window is shown.
    bool PackagePageBuilt = false;
    bool HardwarePageBuilt = false;
    // Note to show after the current video ends.
    QString VideoEndText;
    // The VoIP page's RTP port and silence-suppression choice, kept for its submit.
    QString RTPPort;
    bool silenceSuppression = false;
    // What the router steps set and failed to set.
    RouterChanges routerChanges;

    // The five step flags, as the window's creation clears them.
    void clearStepFlags() {
        NetworkStepDone = DiagnosticsPassed = IspAccountSubmitted = IspTestPassed =
            AdminPasswordApplied = false;
    }
};
