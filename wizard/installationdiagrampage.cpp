#include "wizard/installationdiagrampage.h"

#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kDiagramHelp = 9;

} // namespace

InstallationDiagramPage::InstallationDiagramPage(TfrmWizzard& wizard)
    : WizardPage(wizard, WizardPages::InstallationDiagram) {
    imageInstallDiagram = new QLabel(this);
    imageInstallDiagram->setObjectName(QStringLiteral("imageInstallDiagram"));
    imageInstallDiagram->setGeometry(rect());
    imageInstallDiagram->setAlignment(Qt::AlignCenter);
}

void InstallationDiagramPage::enterPage() {
    m_wizard.showHelpTopic(kDiagramHelp);
    m_wizard.btnNext->setEnabled(true);
    showTitle();
    // The diagram shows what the page is about.
    imageInstallDiagram->setAccessibleName(m_wizard.labTitel->text());
    const QPixmap diagram = picture(QStringLiteral("Image"), size());
    if (diagram.isNull())
        return;
    imageInstallDiagram->setPixmap(
        diagram.width() > width() || diagram.height() > height()
            ? diagram.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : diagram);
}
