/*
 * Drives the questionnaire, the support page and the contact dialog by simulated clicks and
 * typing, then reads their widgets by object name. The switch passed to the main form picks its
 * page: /FEEDBACK_WIZ for the questionnaire and /HELPDESK for support. FormFixture supplies the
 * form's context and a presenter whose recorded messages the tests compare, and it is given a
 * relay that refuses connections. Input tables come from the _data functions, those for required
 * fields through addCheckRows().
 */
#include "feedback/mainusercommunication.h"
#include "feedback/usercontactinfo.h"
#include "tests/feedback/formdriver.h"
#include "tests/feedback/formfixture.h"
#include "tests/feedback/modaldriver.h"
#include "tests/support/screenshot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One case of a form's required-field check: what was typed, what it says, where the
// cursor goes.
struct CheckRow {
    const char* row;
    const char* name;
    const char* email;
    const char* message;
    const char* focused;
};

void addCheckRows(std::initializer_list<CheckRow> rows) {
    // The column names must match the QFETCH names in both tests that use these rows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    for (const CheckRow& r : rows)
        QTest::newRow(r.row) << QString::fromUtf8(r.name) << QString::fromUtf8(r.email)
                             << QString::fromUtf8(r.message) << QString::fromUtf8(r.focused);
}

} // namespace

class TestUserCommunicationForm : public QObject {
    Q_OBJECT

private slots:
    void questionnaireTakesItsTextsFromTheKit();
    void buttonReadsSendOnTheLastQuestion_data();
    void buttonReadsSendOnTheLastQuestion();
    void nextClearsRatingAndComment();
    void surveyWithoutQuestionsShowsANotice_data();
    void surveyWithoutQuestionsShowsANotice();
    void supportPageStartsEmpty();
    void supportPageNeedsAddressAndName_data();
    void supportPageNeedsAddressAndName();
    void contactDialogNeedsNameAndAddress_data();
    void contactDialogNeedsNameAndAddress();
    void cancelClosesWithoutSending();
};

void TestUserCommunicationForm::questionnaireTakesItsTextsFromTheKit() {
    // The fixture is declared before the form that uses its context, so it is also destroyed after
    // it.
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    QCOMPARE(currentPage(&form), QStringLiteral("User_Feedbak"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tell us how it went"));
    QCOMPARE(child<QLabel>(&form, "heading")->text(),
             QStringLiteral("How easy was each step? Rate it from 1 (easy) to 5 (difficult)."));
    QCOMPARE(child<QLabel>(&form, "panNum")->text(), QStringLiteral("1"));
    QCOMPARE(
        child<QLabel>(&form, "labQuestion")->text(),
        QStringLiteral("Unpacking the box and connecting the cables to your router and computer"));
    QCOMPARE(form.size(), QSize(657, 450));
    answerQuestion(&form, 2, QStringLiteral("The yellow cable was easy to find."));
    saveScreenshot(&form, QStringLiteral("feedback-questionnaire"));
}

void TestUserCommunicationForm::buttonReadsSendOnTheLastQuestion_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("three questions") << "3" << QStringList{"Next", "Next", "Send"};
    QTest::newRow("one question") << "1" << QStringList{"Send"};
}

void TestUserCommunicationForm::buttonReadsSendOnTheLastQuestion() {
    QFETCH(QString, total);
    QFETCH(QStringList, captions);
    FormFixture fixture(refusingRelayHost(), total);
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    // The button is one widget whose caption changes, so the pointer stays good for all questions.
    QPushButton* next = button(&form, "btnNext");
    QStringList seen{next->text()};
    // The loop clicks one time less than there are captions: for three it records Next, clicks,
    // records Next, clicks and records Send. Send itself is never clicked.
    while (seen.size() < captions.size()) {
        QTest::mouseClick(next, Qt::LeftButton);
        seen.append(next->text());
    }
    QCOMPARE(seen, captions);
    QCOMPARE(child<QLabel>(&form, "panNum")->text(), QString::number(captions.size()));
    if (captions.size() == 3)
        saveScreenshot(&form, QStringLiteral("feedback-last-question"));
}

void TestUserCommunicationForm::nextClearsRatingAndComment() {
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    answerQuestion(&form, 4, QStringLiteral("Quick"));
    // Rating 4 is the fourth of five buttons, index 3.
    QCOMPARE(checkedRatings(&form), QList<bool>({false, false, false, true, false}));
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(&form, "panNum")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLabel>(&form, "labQuestion")->text(),
             QStringLiteral("Entering the user name and password of your Internet account"));
    // Parentheses build five false values; braces would make a list of the given elements.
    QCOMPARE(checkedRatings(&form), QList<bool>(5, false));
    QCOMPARE(child<QPlainTextEdit>(&form, "memoComments")->toPlainText(), QString());
}

void TestUserCommunicationForm::surveyWithoutQuestionsShowsANotice_data() {
    QTest::addColumn<QString>("total");
    // None of these totals is a positive number, and all of them lead to the same notice page.
    QTest::newRow("missing") << "";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
    QTest::newRow("not a number") << "three";
}

void TestUserCommunicationForm::surveyWithoutQuestionsShowsANotice() {
    QFETCH(QString, total);
    FormFixture fixture(refusingRelayHost(), total);
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    QCOMPARE(currentPage(&form), QStringLiteral("No_Questions"));
    QCOMPARE(child<QLabel>(&form, "labNotice")->text(),
             QStringLiteral("There are no questions to answer."));
    saveScreenshot(&form, QStringLiteral("feedback-no-questions"));
    QTest::mouseClick(button(&form, "btnClose"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    // The notice is a page of the form, not a message of its own, so the presenter has recorded
    // nothing.
    QVERIFY(fixture.presenter.systemTexts().isEmpty());
}

void TestUserCommunicationForm::supportPageStartsEmpty() {
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/HELPDESK"));
    form.show();
    QCOMPARE(currentPage(&form), QStringLiteral("User_Support"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Ask Quokka Broadband for help"));
    for (const char* name : {"editName", "editEMail", "editSubject"})
        QCOMPARE(child<QLineEdit>(&form, name)->text(), QString());
    QCOMPARE(child<QPlainTextEdit>(&form, "memoSupportMessage")->toPlainText(), QString());
    saveScreenshot(&form, QStringLiteral("feedback-support-empty"));
}

void TestUserCommunicationForm::supportPageNeedsAddressAndName_data() {
    // With both fields empty the address is asked for, so this page checks it before the name.
    addCheckRows({
        {"nothing", "", "", "Please supply an e-mail address.", "editEMail"},
        {"no address", "Grace", "", "Please supply an e-mail address.", "editEMail"},
        {"no name", "", "grace@example.net", "Please supply your name.", "editName"},
    });
}

void TestUserCommunicationForm::supportPageNeedsAddressAndName() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/HELPDESK"));
    form.show();
    child<QLineEdit>(&form, "editName")->setText(name);
    child<QLineEdit>(&form, "editEMail")->setText(email);
    QTest::mouseClick(button(&form, "btnSend"), Qt::LeftButton);
    // The whole list is compared, so one click must give exactly one message, headed by the window
    // title.
    QCOMPARE(fixture.presenter.systemTexts(),
             QStringList{QStringLiteral("Ask Quokka Broadband for help: ") + message});
    // focusWidget() gives the child that would have the focus in this window, so the check does
    // not need the window to be active.
    QCOMPARE(form.focusWidget()->objectName(), focused);
    QVERIFY(form.isVisible());
}

void TestUserCommunicationForm::contactDialogNeedsNameAndAddress_data() {
    // Here the order is reversed: with both fields empty the name is asked for first.
    addCheckRows({
        {"nothing", "", "", "Please supply your name.", "editName"},
        {"no name", "", "ada@example.net", "Please supply your name.", "editName"},
        {"no address", "Ada", "", "Please supply your e-mail address.", "editEMail"},
    });
}

void TestUserCommunicationForm::contactDialogNeedsNameAndAddress() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    ScriptedPresenter presenter;
    TfrmContactInfo dialog(presenter);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Contact Info"));
    QCOMPARE(dialog.size(), QSize(417, 293));
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("cbMayContact"))->accessibleName(),
             QStringLiteral("I would like to be contacted by Orlenda regarding this feedback "
                            "questionnaire. "));
    // The results are kept in locals and compared after the dialog has closed. A QCOMPARE that
    // failed inside the callback would return from the callback only and leave the modal dialog
    // open.
    bool stayedOpen = false;
    QString focus;
    // Set up before AskContactInfo(), since that call does not return until the dialog is closed.
    whenModal<TfrmContactInfo>([&](TfrmContactInfo* shown) {
        child<QLineEdit>(shown, "editName")->setText(name);
        child<QLineEdit>(shown, "editEMail")->setText(email);
        // First attempt, with a field missing: after the refused OK, neither Escape nor close()
        // may close the dialog. Only the valid input further down lets AskContactInfo() return.
        QTest::mouseClick(button(shown, "btnOK"), Qt::LeftButton);
        QTest::keyClick(shown, Qt::Key_Escape);
        shown->close();
        stayedOpen = shown->isVisible();
        focus = shown->focusWidget()->objectName();
        child<QLineEdit>(shown, "editName")->setText(QStringLiteral("Ada"));
        child<QLineEdit>(shown, "editEMail")->setText(QStringLiteral("ada@example.net"));
        QTest::mouseClick(button(shown, "btnOK"), Qt::LeftButton);
    });
    const ContactDetails details = dialog.AskContactInfo({});
    QVERIFY(stayedOpen);
    QCOMPARE(focus, focused);
    // Exactly one message is expected: Escape, close() and the second OK add none.
    QCOMPARE(presenter.systemTexts(), QStringList{QStringLiteral("Contact Info: ") + message});
    QCOMPARE(details.ContactName, QStringLiteral("Ada"));
    QCOMPARE(details.ContactEmail, QStringLiteral("ada@example.net"));
    // The box was not touched and the call got empty details, so consent stays off and the comment
    // stays empty.
    QVERIFY(!details.MayContact);
    QCOMPARE(details.FinalComment, QString());
}

void TestUserCommunicationForm::cancelClosesWithoutSending() {
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication questionnaire(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    questionnaire.show();
    // Moves on to question 2, so cancelling is tested in the middle of the survey.
    QTest::mouseClick(button(&questionnaire, "btnNext"), Qt::LeftButton);
    QTest::mouseClick(button(&questionnaire, "btnCancel"), Qt::LeftButton);
    QVERIFY(!questionnaire.isVisible());

    // Both forms share one fixture, so the check at the end covers messages from either.
    TfrmMainUserCommunication support(fixture.context, QStringLiteral("/HELPDESK"));
    support.show();
    fillSupportPage(&support);
    QTest::mouseClick(button(&support, "Cancel"), Qt::LeftButton);
    QVERIFY(!support.isVisible());
    QVERIFY(fixture.presenter.systemTexts().isEmpty());
}

// Widgets need a QApplication, which QTEST_MAIN creates here; the guiless variant would not.
QTEST_MAIN(TestUserCommunicationForm)
#include "test_usercommunicationform.moc"
