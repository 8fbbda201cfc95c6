#pragma once

#include <QString>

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

    // The five step flags, as the window's creation clears them.
    void clearStepFlags() {
        NetworkStepDone = DiagnosticsPassed = IspAccountSubmitted = IspTestPassed =
            AdminPasswordApplied = false;
    }
};
