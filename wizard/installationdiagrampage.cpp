#include "wizard/installationdiagrampage.h"

#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kDiagramHelp = 9;

} // namespace

InstallationDiagramPage::InstallationDiagramPage(PageHost& host, const PageRow& pageRow,
                                                 QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    imageInstallDiagram = new QLabel(this);
    imageInstallDiagram->setObjectName(QStringLiteral("imageInstallDiagram"));
    imageInstallDiagram->setGeometry(rect());
    imageInstallDiagram->setAlignment(Qt::AlignCenter);
}

void InstallationDiagramPage::enterPage() {
    m_host.showHelpTopic(kDiagramHelp);
    setComplete(true);
    showTitle();
    // The diagram shows what the page is about.
    imageInstallDiagram->setAccessibleName(m_host.title());
    const QPixmap diagram = picture(QStringLiteral("Image"), size());
    if (diagram.isNull())
        return;
    imageInstallDiagram->setPixmap(
        diagram.width() > width() || diagram.height() > height()
            ? diagram.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : diagram);
}
