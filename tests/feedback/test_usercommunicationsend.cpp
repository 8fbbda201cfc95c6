#include "feedback/mainusercommunication.h"
#include "platform/pacer.h"
#include "tests/feedback/formdriver.h"
#include "tests/feedback/formfixture.h"
#include "tests/feedback/receivedmail.h"
#include "tests/feedback/smtpsink.h"
#include "tests/support/screenshot.h"

#include <functional>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Serves the window like the real pacer and lets a test look at it during a send.
class ProbePacer final : public Pacer {
public:
    std::function<void()> onPass;
    void processMessages() override {
        QCoreApplication::processEvents();
        if (onPass)
            onPass();
    }
    void sleep(int) override {}
};

// A questionnaire of three answered as the tests expect to find it in the mail.
void answerAllQuestions(QWidget* form) {
    answerQuestion(form, 4, QStringLiteral("Quick"));
    QTest::mouseClick(button(form, "btnNext"), Qt::LeftButton);
    QTest::mouseClick(button(form, "btnNext"), Qt::LeftButton);
    answerQuestion(form, 1, QStringLiteral("Easy <really> & fast"));
}

// Chooses a rating as a screen reader does: its toggle action checks the button, no click comes.
void toggleRating(QWidget* form, const char* name) {
    QAccessibleInterface* rating =
        QAccessible::queryAccessibleInterface(child<QRadioButton>(form, name));
    QVERIFY(rating != nullptr && rating->actionInterface() != nullptr);
    rating->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(child<QRadioButton>(form, name)->isChecked());
}

QString supportCaption() {
    return QStringLiteral("Ask Quokka Broadband for help: ");
}

QString questionnaireCaption() {
    return QStringLiteral("Tell us how it went: ");
}

} // namespace

class TestUserCommunicationSend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void questionnaireArrivesAtTheRelay();
    void ratingChosenWithoutAClickIsMailed();
    void supportMessageArrivesAtTheRelay();
    void formStaysOpenWhileSending();
    void failedSendKeepsTheQuestionnaire();
    void failedSendKeepsTheSupportMessage_data();
    void failedSendKeepsTheSupportMessage();
};

void TestUserCommunicationSend::initTestCase() {
    const QString reason = SmtpSink::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
}

void TestUserCommunicationSend::questionnaireArrivesAtTheRelay() {
    SmtpSink sink;
    QVERIFY(sink.start());
    FormFixture fixture(sink.relayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    answerAllQuestions(&form);
    answerContactDialog(adaContact());
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);

    QCOMPARE(fixture.presenter.systemTexts(), QStringList{questionnaireCaption() + sentText()});
    QVERIFY(!form.isVisible());
    QCOMPARE(fixture.scratchFiles(), QStringList());

    const QJsonObject mail = sink.messages().value(0);
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(),
             QJsonArray{QStringLiteral("feedback@quokka.example")});
    QCOMPARE(mailHeader(mail, QStringLiteral("From")),
             QStringLiteral("Ada Lovelace <ada@example.net>"));
    QCOMPARE(mailHeader(mail, QStringLiteral("Subject")),
             QStringLiteral("RV-650 Home Gateway Tell us how it went"));
    QCOMPARE(mailPartCount(mail), 3);
    const QString html = jsonText(mailPart(mail, 0), "payload");
    QVERIFY(html.contains(QStringLiteral("<br> Request Feedback : Yes</br>")));
    QVERIFY(html.contains(QStringLiteral("\r\nEasy &lt;really&gt; &amp; fast\r\n")));
    QVERIFY(html.contains(QStringLiteral("<br>Thank you!\r\nThe videos helped.</rb>")));
    const QJsonObject file = mailPart(mail, 2);
    QCOMPARE(jsonText(file, "filename"), QStringLiteral("feedback.nfs"));
    const QStringList lines = jsonText(file, "payload").split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 48 + 1 + 1); // the final comment's second line, the last CR LF
    QCOMPARE(lines.mid(0, 5), QStringList({QStringLiteral("From: Ada Lovelace"),
                                           QStringLiteral("E-Mail: ada@example.net"),
                                           QStringLiteral("Product: RV-650 Home Gateway"),
                                           QStringLiteral("Software: Tell us how it went"),
                                           QStringLiteral("May Contact: True")}));
    QCOMPARE(lines.at(15), QStringLiteral("4"));     // first question's rating
    QCOMPARE(lines.at(18), QStringLiteral("Quick")); // and comment
    QCOMPARE(lines.at(27), QStringLiteral("0"));     // the second was not rated
    QCOMPARE(lines.at(30), QString());               // nor commented
    QCOMPARE(lines.at(39), QStringLiteral("1"));
}

void TestUserCommunicationSend::ratingChosenWithoutAClickIsMailed() {
    SmtpSink sink;
    QVERIFY(sink.start());
    FormFixture fixture(sink.relayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    toggleRating(&form, "rb4");
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);
    toggleRating(&form, "rb2");
    answerContactDialog(adaContact());
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);
    const QStringList lines =
        jsonText(mailPart(sink.messages().value(0), 2), "payload").split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(15), QStringLiteral("4"));
    QCOMPARE(lines.value(27), QStringLiteral("0"));
    QCOMPARE(lines.value(39), QStringLiteral("2"));
}

void TestUserCommunicationSend::supportMessageArrivesAtTheRelay() {
    SmtpSink sink;
    QVERIFY(sink.start());
    FormFixture fixture(sink.relayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/HELPDESK"));
    form.show();
    fillSupportPage(&form);
    saveScreenshot(&form, QStringLiteral("feedback-support-filled"));
    QTest::mouseClick(button(&form, "btnSend"), Qt::LeftButton);

    QCOMPARE(fixture.presenter.systemTexts(), QStringList{supportCaption() + sentText()});
    QCOMPARE(fixture.presenter.programMessageFailures(), QList<bool>{false});
    QVERIFY(!form.isVisible());
    const QJsonObject mail = sink.messages().value(0);
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(),
             QJsonArray{QStringLiteral("support@quokka.example")});
    QCOMPARE(mailHeader(mail, QStringLiteral("From")),
             QStringLiteral("Grace Hopper <grace@example.net>"));
    QCOMPARE(mailHeader(mail, QStringLiteral("Subject")),
             QStringLiteral("Customer Feedback for RV-650 Home Gateway : Wi-Fi <drops>"));
    QCOMPARE(mailPartCount(mail), 2);
    QVERIFY(jsonText(mailPart(mail, 0), "payload")
                .contains(QStringLiteral("\t<p>\r\nMy Wi-Fi drops every evening.\r\n"
                                         "Can someone call me?\r\n</p>\r\n")));
}

void TestUserCommunicationSend::formStaysOpenWhileSending() {
    SmtpSink sink;
    QVERIFY(sink.start());
    FormFixture fixture(sink.relayHost());
    ProbePacer probe;
    fixture.context.pacer = &probe;
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/HELPDESK"));
    form.show();
    fillSupportPage(&form);
    int passes = 0;
    bool servedWhileBusy = true;
    probe.onPass = [&]() {
        ++passes;
        form.close();
        form.reject();
        servedWhileBusy = servedWhileBusy && form.isVisible() &&
                          !button(&form, "btnSend")->isEnabled() &&
                          !button(&form, "Cancel")->isEnabled() &&
                          child<QLabel>(&form, "labSendingSupport")->text() ==
                              QStringLiteral("Sending your message...");
        if (passes == 1)
            saveScreenshot(&form, QStringLiteral("feedback-support-sending"));
    };
    QTest::mouseClick(button(&form, "btnSend"), Qt::LeftButton);
    QVERIFY(passes > 0);
    QVERIFY(servedWhileBusy);
    QCOMPARE(sink.messages().size(), 1);
    QVERIFY(!form.isVisible());
}

void TestUserCommunicationSend::failedSendKeepsTheQuestionnaire() {
    FormFixture fixture(refusingRelayHost());
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/FEEDBACK_WIZ"));
    form.show();
    answerAllQuestions(&form);
    answerContactDialog(adaContact());
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);

    QCOMPARE(fixture.presenter.systemTexts(), QStringList{questionnaireCaption() + notSentText()});
    QVERIFY(form.isVisible());
    QCOMPARE(fixture.scratchFiles(), QStringList());
    QCOMPARE(child<QLabel>(&form, "panNum")->text(), QStringLiteral("3"));
    QCOMPARE(checkedRatings(&form), QList<bool>({true, false, false, false, false}));
    QCOMPARE(child<QPlainTextEdit>(&form, "memoComments")->toPlainText(),
             QStringLiteral("Easy <really> & fast"));
    QCOMPARE(button(&form, "btnNext")->text(), QStringLiteral("Send"));
    QVERIFY(button(&form, "btnNext")->isEnabled());

    // Trying again asks for the contact details again, with what was typed before; consent
    // opens unticked.
    ContactDetails seen;
    answerContactDialog(adaContact(), &seen);
    QTest::mouseClick(button(&form, "btnNext"), Qt::LeftButton);
    QCOMPARE(seen.ContactName, adaContact().ContactName);
    QCOMPARE(seen.ContactEmail, adaContact().ContactEmail);
    QCOMPARE(seen.MayContact, false);
    QCOMPARE(seen.FinalComment, adaContact().FinalComment);
    QCOMPARE(fixture.presenter.systemTexts().size(), 2);
    QCOMPARE(fixture.scratchFiles(), QStringList());
}

void TestUserCommunicationSend::failedSendKeepsTheSupportMessage_data() {
    QTest::addColumn<QString>("relayHost");
    QTest::newRow("relay refuses") << refusingRelayHost();
    QTest::newRow("no relay set") << QString();
}

void TestUserCommunicationSend::failedSendKeepsTheSupportMessage() {
    QFETCH(QString, relayHost);
    FormFixture fixture(relayHost);
    TfrmMainUserCommunication form(fixture.context, QStringLiteral("/HELPDESK"));
    form.show();
    fillSupportPage(&form);
    QTest::mouseClick(button(&form, "btnSend"), Qt::LeftButton);

    QCOMPARE(fixture.presenter.systemTexts(), QStringList{supportCaption() + notSentText()});
    // A failure, told with the warning picture.
    QCOMPARE(fixture.presenter.programMessageFailures(), QList<bool>{true});
    QVERIFY(form.isVisible());
    QCOMPARE(child<QLineEdit>(&form, "editName")->text(), QStringLiteral("Grace Hopper"));
    QCOMPARE(child<QLineEdit>(&form, "editEMail")->text(), QStringLiteral("grace@example.net"));
    QCOMPARE(child<QLineEdit>(&form, "editSubject")->text(), QStringLiteral("Wi-Fi <drops>"));
    QCOMPARE(child<QPlainTextEdit>(&form, "memoSupportMessage")->toPlainText(),
             QStringLiteral("My Wi-Fi drops every evening.\nCan someone call me?"));
    QVERIFY(button(&form, "btnSend")->isEnabled());
    QVERIFY(child<QLabel>(&form, "labSendingSupport")->text().isEmpty());
}

QTEST_MAIN(TestUserCommunicationSend)
#include "test_usercommunicationsend.moc"
