#pragma once

#include "wizard/wizardpage.h"

class QLabel;

// "INSTALLATION_DIAGRAM_PAGE": the wiring diagram, centred on the page.
class InstallationDiagramPage final : public WizardPage {
    Q_OBJECT

public:
    InstallationDiagramPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    QLabel* imageInstallDiagram = nullptr;
};
