/*
 * Finds the controls of the feedback forms by object name, then reads, fills and clicks them for
 * the tests. Ratings and the OK button get real mouse clicks, while text is set directly. The
 * contact dialog blocks in its own exec(), so its answer is prepared beforehand and runs from a
 * timer once the dialog is up.
 */
#include "tests/feedback/formdriver.h"

#include "tests/feedback/modaldriver.h"
#include "tests/support/screenshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Rating 3 looks up "rb3"; a number without a button gives null, which the callers here do not
// expect.
QRadioButton* ratingButton(QWidget* form, int rating) {
    return form->findChild<QRadioButton*>(QStringLiteral("rb%1").arg(rating));
}

ContactDetails shownDetails(QWidget* dialog) {
    return {child<QLineEdit>(dialog, "editName")->text(),
            child<QLineEdit>(dialog, "editEMail")->text(),
            child<QCheckBox>(dialog, "cbMayContact")->isChecked(),
            child<QPlainTextEdit>(dialog, "memoFinalComment")->toPlainText()};
}

} // namespace

// Defined here because the header only forward-declares QPushButton, and findChild needs the
// complete type.
QPushButton* button(QWidget* parent, const char* name) {
    return child<QPushButton>(parent, name);
}

QString currentPage(QWidget* form) {
    return child<QStackedWidget>(form, "notebook")->currentWidget()->objectName();
}

QList<bool> checkedRatings(QWidget* form) {
    QList<bool> checked;
    for (int rating = 1; rating <= 5; ++rating)
        checked.append(ratingButton(form, rating)->isChecked());
    return checked;
}

void answerQuestion(QWidget* form, int rating, const QString& comment) {
    if (rating > 0)
        QTest::mouseClick(ratingButton(form, rating), Qt::LeftButton);
    child<QPlainTextEdit>(form, "memoComments")->setPlainText(comment);
}

// Call this before the click that opens the dialog, since that click does not return until the
// dialog closes. The details are copied into the callback, but `seen` is a bare pointer and must
// stay valid until the callback has run.
void answerContactDialog(const ContactDetails& details, ContactDetails* seen) {
    whenModal<TfrmContactInfo>([details, seen](TfrmContactInfo* dialog) {
        // Read before the fields are overwritten below, or `seen` would hold the new answers.
        if (seen != nullptr)
            *seen = shownDetails(dialog);
        child<QLineEdit>(dialog, "editName")->setText(details.ContactName);
        child<QLineEdit>(dialog, "editEMail")->setText(details.ContactEmail);
        child<QCheckBox>(dialog, "cbMayContact")->setChecked(details.MayContact);
        child<QPlainTextEdit>(dialog, "memoFinalComment")->setPlainText(details.FinalComment);
        saveScreenshot(dialog, QStringLiteral("feedback-contact-info"));
        QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);
    });
}

void fillSupportPage(QWidget* form) {
    child<QLineEdit>(form, "editName")->setText(QStringLiteral("Grace Hopper"));
    child<QLineEdit>(form, "editEMail")->setText(QStringLiteral("grace@example.net"));
    child<QLineEdit>(form, "editSubject")->setText(QStringLiteral("Wi-Fi <drops>"));
    child<QPlainTextEdit>(form, "memoSupportMessage")
        ->setPlainText(QStringLiteral("My Wi-Fi drops every evening.\nCan someone call me?"));
}

ContactDetails adaContact() {
    return {QStringLiteral("Ada Lovelace"), QStringLiteral("ada@example.net"), true,
            QStringLiteral("Thank you!\nThe videos helped.")};
}

QString sentText() {
    return QStringLiteral("Your message was send successfully.");
}

QString notSentText() {
    return QStringLiteral("We were unable to send your message.\n"
                          "Please ensure that your PC is connected to the internet.");
}
