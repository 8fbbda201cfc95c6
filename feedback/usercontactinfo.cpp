#include "feedback/usercontactinfo.h"

#include "feedback/formbackground.h"
#include "feedback/formstyle.h"
#include "messages/kitpalette.h"
#include "platform/messagepresenter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kConsent = QStringLiteral(
    "I would like to be contacted by Orlenda regarding this feedback questionnaire. ");

} // namespace

TfrmContactInfo::TfrmContactInfo(MessagePresenter& presenter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_presenter(presenter) {
    setObjectName(QStringLiteral("TfrmContactInfo"));
    setWindowTitle(QStringLiteral("Contact Info"));
    setFont(feedbackFormFont());
    UseKitPalette(this);
    setStyleSheet(feedbackStyleSheet());
    setFixedSize(417, 293);
    buildWindow();
    connect(btnOK, &QPushButton::clicked, this, &TfrmContactInfo::btnOKClick);
}

void TfrmContactInfo::buildWindow() {
    auto* background = new FormBackground(false, this);
    editName = new QLineEdit(background);
    editName->setObjectName(QStringLiteral("editName"));
    editEMail = new QLineEdit(background);
    editEMail->setObjectName(QStringLiteral("editEMail"));
    memoFinalComment = new QPlainTextEdit(background);
    memoFinalComment->setObjectName(QStringLiteral("memoFinalComment"));
    // Tab leaves the box for the next control, as in every other field.
    memoFinalComment->setTabChangesFocus(true);
    btnOK = makePrimaryButton(QStringLiteral("OK"), "btnOK", background);

    auto* fields = new QFormLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(8);
    fields->addRow(QStringLiteral("Name:"), editName);
    fields->addRow(QStringLiteral("E-Mail:"), editEMail);

    auto* layout = new QVBoxLayout(background);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(8);
    layout->addLayout(fields);
    // Each label read before its box, as it stands before it (a form makes it after).
    for (QWidget* box : {static_cast<QWidget*>(editName), static_cast<QWidget*>(editEMail)})
        fields->labelForField(box)->stackUnder(box);
    QWidget* consent = buildConsentRow();
    layout->addWidget(consent);
    auto* commentCaption = new QLabel(QStringLiteral("Final Comment (Optional)"), background);
    commentCaption->setBuddy(memoFinalComment);
    layout->addWidget(commentCaption);
    layout->addWidget(memoFinalComment, 1);
    QWidget* buttons = makeButtonRow(background, nullptr, {btnOK});
    layout->addWidget(buttons);
    // Made out of order: read and tabbed as they stand, from the top down.
    for (QWidget* below : {consent, static_cast<QWidget*>(commentCaption),
                           static_cast<QWidget*>(memoFinalComment), buttons})
        below->raise();
    QWidget::setTabOrder(editEMail, cbMayContact);
    QWidget::setTabOrder(cbMayContact, memoFinalComment);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
}

// The consent text is longer than the dialog is wide, and a check box does not wrap: the
// box keeps the text for what reads it, a label beside it shows it wrapped.
QWidget* TfrmContactInfo::buildConsentRow() {
    auto* row = new QWidget(this);
    cbMayContact = new QCheckBox(row);
    cbMayContact->setObjectName(QStringLiteral("cbMayContact"));
    cbMayContact->setAccessibleName(kConsent);
    cbMayContact->setToolTip(kConsent.trimmed());
    labMayContact = new QLabel(kConsent, row);
    labMayContact->setObjectName(QStringLiteral("labMayContact"));
    labMayContact->setWordWrap(true);
    labMayContact->setBuddy(cbMayContact);
    labMayContact->stackUnder(cbMayContact);
    labMayContact->installEventFilter(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 2);
    layout->addWidget(cbMayContact, 0, Qt::AlignTop);
    layout->addWidget(labMayContact, 1);
    return row;
}

bool TfrmContactInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labMayContact && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        cbMayContact->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

ContactDetails TfrmContactInfo::AskContactInfo(const ContactDetails& previous) {
    editName->setText(previous.ContactName);
    editEMail->setText(previous.ContactEmail);
    // Consent is given anew each time it is asked; only the typed texts come back.
    cbMayContact->setChecked(false);
    memoFinalComment->setPlainText(previous.FinalComment);
    editName->setFocus();
    exec();
    return {editName->text(), editEMail->text(), cbMayContact->isChecked(),
            memoFinalComment->toPlainText()};
}

void TfrmContactInfo::btnOKClick() {
    if (editName->text().isEmpty()) {
        m_presenter.showProgramMessage(windowTitle(), QStringLiteral("Please supply your name."),
                                       true);
        editName->setFocus();
        return;
    }
    if (editEMail->text().isEmpty()) {
        m_presenter.showProgramMessage(windowTitle(),
                                       QStringLiteral("Please supply your e-mail address."), true);
        editEMail->setFocus();
        return;
    }
    accept();
}
