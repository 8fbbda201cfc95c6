#pragma once

class PageHost;

// One operation of the wizard, from its first wait to its end: a close of the window (Alt+F4
// while the operation's passes process window messages) waits until it has returned.
class WizardBusy final {
public:
    explicit WizardBusy(PageHost& host);
    ~WizardBusy();
    WizardBusy(const WizardBusy&) = delete;
    WizardBusy& operator=(const WizardBusy&) = delete;

private:
    PageHost& m_host;
};
