#include "wizard/wizardpage.h"

#include "config/appcontext.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpictures.h"

#include <QLabel>
#include <QStackedWidget>

// Born in the notebook, a page's controls take their font and palette once; a page added later
// would have all of them worked out again.
WizardPage::WizardPage(TfrmWizzard& wizard, const QString& name, QWidget* parent)
    : QWidget(parent != nullptr ? parent : static_cast<QWidget*>(wizard.wizzardBook))
    , m_wizard(wizard) {
    setObjectName(name);
    resize(kWidth, kHeight);
}

AppContext& WizardPage::context() const {
    return m_wizard.context();
}

QString WizardPage::readValue(const QString& key, const QString& defaultValue) const {
    return context().setupIni.readString(name(), key, defaultValue);
}

bool WizardPage::readFlag(const QString& key, const QString& defaultValue) const {
    return context().setupIni.readFlag(name(), key, defaultValue);
}

int WizardPage::readInteger(const QString& key, int defaultValue) const {
    return context().setupIni.readInteger(name(), key, defaultValue);
}

void WizardPage::showTitle() const {
    m_wizard.labTitel->setText(readValue(QStringLiteral("Title")));
}

QPixmap WizardPage::picture(const QString& key, QSize place) const {
    return WizardPicture(context(), name(), key, place);
}

// A kit picture larger than its place is shrunk to fit, keeping its proportions, rather than
// shown with its edges cut off; a smaller one shows as it is.
void WizardPage::loadPicture(QLabel* control, const QString& key) const {
    const QSize place = control->contentsRect().size();
    const QPixmap loaded = picture(key, place);
    if (loaded.isNull())
        return;
    if (loaded.width() <= place.width() && loaded.height() <= place.height()) {
        control->setPixmap(loaded);
        return;
    }
    control->setPixmap(loaded.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
