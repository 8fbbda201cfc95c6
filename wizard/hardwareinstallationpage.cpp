#include "wizard/hardwareinstallationpage.h"

#include "wizard/hardwareitems.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kHardwareHelp = 8;
constexpr int kScrollBarWidth = 10;

} // namespace

HardwareInstallationPage::HardwareInstallationPage(PageHost& host, const PageRow& pageRow,
                                                   QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    panelInstall = new QScrollArea(this);
    panelInstall->setObjectName(QStringLiteral("panelInstall"));
    panelInstall->setGeometry(rect());
    panelInstall->setFrameShape(QFrame::NoFrame);
    panelInstall->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelInstall->setWidgetResizable(true);
    panelInstall->viewport()->setAutoFillBackground(false);
    panelInstall->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; }").arg(kScrollBarWidth));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("panelInstallContent"));
    m_content->setAutoFillBackground(false);
    m_stack = new QVBoxLayout(m_content);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    m_stack->addStretch();
    panelInstall->setWidget(m_content);
    // The scroll box shows the window's background through it.
    m_content->setAutoFillBackground(false);
}

void HardwareInstallationPage::enterPage() {
    m_host.showHelpTopic(kHardwareHelp);
    setComplete(true);
    showTitle();
    panelInstall->setAccessibleName(m_host.title());
    if (m_host.state.HardwarePageBuilt)
        return;
    m_host.state.HardwarePageBuilt = true;
    qDeleteAll(hardwareItems);
    hardwareItems = CreateHardwareItems(m_host, m_content, m_stack);
    m_stack->activate();
    parentWidget()->update();
}
