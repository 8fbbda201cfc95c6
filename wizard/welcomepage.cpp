#include "wizard/welcomepage.h"

#include "config/appcontext.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWelcomeHelp = 6;

} // namespace

WelcomePage::WelcomePage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    imageWelcome = new QLabel(this);
    imageWelcome->setObjectName(QStringLiteral("imageWelcome"));
    imageWelcome->setGeometry(rect());
}

void WelcomePage::enterPage() {
    m_host.showHelpTopic(kWelcomeHelp);
    setButtonShown(WizardButton::Previous, false);
    setComplete(true);
    m_host.setTitle(QStringLiteral("Welcome to the setup for the ") + context().RouterName +
                    QStringLiteral(" ADSL Router"));
    // The welcome words are drawn in the picture; a reader hears the page's title instead.
    imageWelcome->setAccessibleName(m_host.title());
    m_host.showWelcomeLayout(picture(QStringLiteral("Image")));
}
