#include "wizard/welcomepage.h"

#include "config/appcontext.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWelcomeHelp = 6;

} // namespace

WelcomePage::WelcomePage(TfrmWizzard& wizard)
    : WizardPage(wizard, WizardPages::Welcome) {
    imageWelcome = new QLabel(this);
    imageWelcome->setObjectName(QStringLiteral("imageWelcome"));
    imageWelcome->setGeometry(rect());
}

void WelcomePage::enterPage() {
    m_wizard.showHelpTopic(kWelcomeHelp);
    m_wizard.btnPrevious->hide();
    m_wizard.btnNext->setEnabled(true);
    m_wizard.labTitel->setText(QStringLiteral("Welcome to the setup for the ") +
                               context().RouterName + QStringLiteral(" ADSL Router"));
    m_wizard.panelTitel->hide();
    // The welcome words are drawn in the picture; a reader hears the page's title instead.
    imageWelcome->setAccessibleName(m_wizard.labTitel->text());
    m_wizard.panelLeft->hide();
    const QPixmap welcome = picture(QStringLiteral("Image"));
    if (!welcome.isNull())
        m_wizard.setBackground(welcome);
    m_wizard.panelBottom->update();
}
