#pragma once

#include "wizard/wizardpage.h"

#include <QList>

class QScrollArea;
class QVBoxLayout;

// "HARDWARE_INSTALLATION_PAGE": one panel per installation step, each with its heading, its
// description and a button that plays the step's video, in a scroll box.
class HardwareInstallationPage final : public WizardPage {
    Q_OBJECT

public:
    HardwareInstallationPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    QScrollArea* panelInstall = nullptr;
    // The generated panels rtpanel1 ... rtpanelN, top to bottom.
    QList<QWidget*> hardwareItems;

private:
    QWidget* m_content = nullptr;
    QVBoxLayout* m_stack = nullptr;
};
