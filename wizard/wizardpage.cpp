#include "wizard/wizardpage.h"

#include "config/appcontext.h"
#include "wizard/pagehost.h"
#include "wizard/pagetable.h"
#include "wizard/wizardpictures.h"

#include <QLabel>

namespace {

// A wish of one part only.
template <class Part, class Value>
ButtonWish only(std::optional<Part> ButtonWish::*part, const Value& value) {
    ButtonWish change;
    change.*part = value;
    return change;
}

} // namespace

// Born in the notebook, a page's controls take their font and palette once; a page added later
// would have all of them worked out again.
WizardPage::WizardPage(PageHost& host, const PageRow& row, QWidget* parent)
    : QWidget(parent)
    , m_host(host)
    , m_section(row.section) {
    setObjectName(row.name);
    resize(kWidth, kHeight);
}

void WizardPage::setComplete(bool complete) {
    m_complete = complete;
    emit completeChanged();
}

void WizardPage::setButtonText(WizardButton which, const QString& caption) {
    wish(which, only(&ButtonWish::caption, caption));
}

void WizardPage::setButtonHelp(WizardButton which, int helpNumber) {
    wish(which, only(&ButtonWish::helpNumber, helpNumber));
}

void WizardPage::setButtonShown(WizardButton which, bool shown) {
    wish(which, only(&ButtonWish::shown, shown));
}

void WizardPage::setButtonEnabled(WizardButton which, bool enabled) {
    wish(which, only(&ButtonWish::enabled, enabled));
}

const ButtonWish& WizardPage::buttonWish(WizardButton which) const {
    return m_wishes.at(static_cast<std::size_t>(which));
}

void WizardPage::wish(WizardButton which, const ButtonWish& change) {
    ButtonWish& kept = m_wishes.at(static_cast<std::size_t>(which));
    if (change.caption)
        kept.caption = change.caption;
    if (change.helpNumber)
        kept.helpNumber = change.helpNumber;
    if (change.shown)
        kept.shown = change.shown;
    if (change.enabled)
        kept.enabled = change.enabled;
    emit buttonWished(which, change);
}

AppContext& WizardPage::context() const {
    return m_host.context();
}

QString WizardPage::readValue(const QString& key, const QString& defaultValue) const {
    return context().setupIni.readString(m_section, key, defaultValue);
}

bool WizardPage::readFlag(const QString& key, const QString& defaultValue) const {
    return context().setupIni.readFlag(m_section, key, defaultValue);
}

int WizardPage::readInteger(const QString& key, int defaultValue) const {
    return context().setupIni.readInteger(m_section, key, defaultValue);
}

void WizardPage::showTitle() const {
    m_host.setTitle(readValue(QStringLiteral("Title")));
}

QPixmap WizardPage::picture(const QString& key, QSize place) const {
    return WizardPicture(context(), m_section, key, place);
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
