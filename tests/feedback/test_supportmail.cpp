/*
 * Sends mails through the real delivery functions to an SMTP server on loopback and examines what
 * the server stored. initTestCase() skips the whole run when that server is unavailable, and
 * init() gives each test a new one, so messages() holds mail from the current test alone. Most
 * tests then follow one path: deliver to relayAt(m_sink->port()), take the JSON object from
 * messages() and read it with the receivedmail helpers. Two tests use a relay that refuses or
 * keeps silent, to see that delivery reports failure.
 */
#include "feedback/feedbackdatafile.h"
#include "feedback/feedbackdelivery.h"
#include "feedback/feedbackmail.h"
#include "feedback/smtprelay.h"
#include "feedback/supportmail.h"
#include "feedback/textlines.h"
#include "tests/feedback/formfixture.h"
#include "tests/feedback/receivedmail.h"
#include "tests/feedback/samples.h"
#include "tests/feedback/smtpsink.h"
#include "tests/support/recordingpacer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

SmtpRelay relayAt(int port) {
    SmtpRelay relay;
    relay.host = QStringLiteral("127.0.0.1");
    relay.port = port;
    return relay;
}

SmtpRelay refusingRelay() {
    SmtpRelay relay;
    parseSmtpRelayHost(refusingRelayHost(), &relay);
    return relay;
}

} // namespace

class TestSupportMail : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void questionnaireArrivesWithItsParts();
    void supportMessageArrivesAsHtmlAlone();
    void typedTextCannotAddHeaders();
    void namesAndSubjectsOutsideAsciiArrive();
    void everyRecipientGetsTheMail();
    void refusedRelayFailsAndLeavesNoDataFile();
    void earlierDataFileIsReplacedNotFollowed();
    void silentRelayEndsAtTheTransferTimeout();

private:
    std::unique_ptr<SmtpSink> m_sink;
    RecordingPacer m_pacer;
};

void TestSupportMail::initTestCase() {
    // A skip in initTestCase() skips all the test functions, not just this one.
    const QString reason = SmtpSink::unavailableReason();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
}

void TestSupportMail::init() {
    // The assignment destroys the previous sink, which stops its server and deletes its folder,
    // before the new one is started. When start() fails, Qt Test does not run the test function.
    m_sink = std::make_unique<SmtpSink>();
    QVERIFY(m_sink->start());
}

void TestSupportMail::questionnaireArrivesWithItsParts() {
    QTemporaryDir temp;
    FeedbackReport report = sampleReport();
    // Markup and an ampersand in the comment let the HTML part be checked for escaping after
    // transport.
    report.questions[0].comment = QStringLiteral("<i>great</i> & quick");
    QVERIFY(deliverFeedback(report, QStringLiteral("feedback@quokka.example"),
                            temp.path() + QLatin1Char('/'), relayAt(m_sink->port()), m_pacer));
    QVERIFY(QDir(temp.path()).isEmpty());

    const QList<QJsonObject> messages = m_sink->messages();
    QCOMPARE(messages.size(), 1);
    const QJsonObject& mail = messages.first();
    // SMTP carries the envelope sender and recipients separately from the From and To headers, so
    // both are compared.
    QCOMPARE(jsonText(mail, "mail_from"), QStringLiteral("ada@example.net"));
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(),
             QJsonArray({QStringLiteral("feedback@quokka.example")}));
    QCOMPARE(mailHeader(mail, QStringLiteral("From")),
             QStringLiteral("Ada Lovelace <ada@example.net>"));
    QCOMPARE(mailHeader(mail, QStringLiteral("To")), QStringLiteral("feedback@quokka.example"));
    QCOMPARE(mailHeader(mail, QStringLiteral("Subject")),
             QStringLiteral("RV-650 Home Gateway Tell us how it went"));
    QVERIFY(mailHeader(mail, QStringLiteral("Date")) != QStringLiteral("<none>"));
    QCOMPARE(jsonText(mail, "content_type"), QStringLiteral("multipart/mixed"));
    // The order of the parts matters below: HTML body, an empty plain text part, then the data
    // file.
    QCOMPARE(mailPartCount(mail), 3);

    const QJsonObject html = mailPart(mail, 0);
    QCOMPARE(jsonText(html, "content_type"), QStringLiteral("text/html"));
    // The expected text is rebuilt from the same report, so this checks that transport keeps the
    // CRLF text unchanged; what the lines say has its own tests.
    QCOMPARE(jsonText(html, "payload"), QString::fromUtf8(crlfText(feedbackHtmlLines(report))));
    QVERIFY(
        jsonText(html, "payload").contains(QStringLiteral("&lt;i&gt;great&lt;/i&gt; &amp; quick")));

    const QJsonObject plain = mailPart(mail, 1);
    QCOMPARE(jsonText(plain, "content_type"), QStringLiteral("text/plain"));
    QCOMPARE(jsonText(plain, "payload"), QString());
    // isNull() is true for an explicit JSON null but not for a missing key, so the sink must write
    // the key.
    QVERIFY(plain.value(QStringLiteral("disposition")).isNull());

    const QJsonObject file = mailPart(mail, 2);
    QCOMPARE(jsonText(file, "content_type"), QStringLiteral("text/plain"));
    QCOMPARE(jsonText(file, "disposition"), QStringLiteral("inline"));
    QCOMPARE(jsonText(file, "content_id"), QStringLiteral("<feedback.nfs>"));
    QCOMPARE(jsonText(file, "filename"), QStringLiteral("feedback.nfs"));
    QCOMPARE(jsonText(file, "name"), QStringLiteral("feedback.nfs"));
    QCOMPARE(jsonText(file, "payload"), QString::fromUtf8(crlfText(feedbackDataFileLines(report))));
}

void TestSupportMail::supportMessageArrivesAsHtmlAlone() {
    SupportRequest request = sampleSupportRequest();
    // An empty subject leaves a header that ends in a blank, which is looked for in the raw header
    // block.
    request.subject.clear();
    QVERIFY(deliverSupportRequest(request, QStringLiteral("support@quokka.example"),
                                  relayAt(m_sink->port()), m_pacer));
    // value(0) gives an empty object when no mail arrived, so the checks below fail instead of
    // reading past the list.
    const QJsonObject mail = m_sink->messages().value(0);
    // The added line break lets the pattern match even when Subject is the last header.
    const QString head = jsonText(mail, "header_block") + QStringLiteral("\r\n");
    QVERIFY2(head.contains(
                 QStringLiteral("\r\nSubject: Customer Feedback for RV-650 Home Gateway : \r\n")),
             qPrintable(head));
    QCOMPARE(mailHeader(mail, QStringLiteral("From")),
             QStringLiteral("Grace Hopper <grace@example.net>"));
    QCOMPARE(jsonText(mail, "content_type"), QStringLiteral("multipart/mixed"));
    QCOMPARE(mailPartCount(mail), 2);
    QCOMPARE(jsonText(mailPart(mail, 0), "content_type"), QStringLiteral("text/html"));
    QCOMPARE(jsonText(mailPart(mail, 0), "payload"),
             QString::fromUtf8(crlfText(fixtureLines(QStringLiteral("support_body.html")))));
    QCOMPARE(jsonText(mailPart(mail, 1), "content_type"), QStringLiteral("text/plain"));
}

void TestSupportMail::typedTextCannotAddHeaders() {
    SupportRequest request = sampleSupportRequest();
    request.name = QStringLiteral("Eve\r\nBcc: mallory@example.net");
    // The double break would end the headers and start the body if it got through.
    request.subject = QStringLiteral("Hi\r\nX-Injected: yes\r\n\r\n<b>body</b>");
    QVERIFY(deliverSupportRequest(request, QStringLiteral("support@quokka.example"),
                                  relayAt(m_sink->port()), m_pacer));
    const QJsonObject mail = m_sink->messages().value(0);
    QCOMPARE(mailHeader(mail, QStringLiteral("Bcc")), QStringLiteral("<none>"));
    QCOMPARE(mailHeader(mail, QStringLiteral("X-Injected")), QStringLiteral("<none>"));
    // The typed text is kept with only its breaks removed, so all of it sits in one header value.
    QCOMPARE(mailHeader(mail, QStringLiteral("Subject")),
             QStringLiteral("Customer Feedback for "
                            "RV-650 Home Gateway : "
                            "HiX-Injected: yes<b>body</b>"));
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray().size(), 1);
}

void TestSupportMail::namesAndSubjectsOutsideAsciiArrive() {
    SupportRequest request = sampleSupportRequest();
    request.name = QStringLiteral("Zoë Ångström");
    // Accents, a dash and an emoji need encoding, and the text is too long for one encoded word.
    // The comparison with supportSubject() shows that decoding joins the pieces without loss.
    request.subject =
        QStringLiteral("Wi-Fi fällt jeden Abend aus – können Sie mich zurückrufen? 📞");
    request.message = QStringLiteral("Grüße");
    QVERIFY(deliverSupportRequest(request, QStringLiteral("support@quokka.example"),
                                  relayAt(m_sink->port()), m_pacer));
    const QJsonObject mail = m_sink->messages().value(0);
    QCOMPARE(mailHeader(mail, QStringLiteral("From")),
             QStringLiteral("Zoë Ångström <grace@example.net>"));
    QCOMPARE(mailHeader(mail, QStringLiteral("Subject")),
             supportSubject(request.RouterName, request.subject));
    QVERIFY(jsonText(mailPart(mail, 0), "payload").contains(QStringLiteral("Grüße")));
}

void TestSupportMail::everyRecipientGetsTheMail() {
    QVERIFY(deliverSupportRequest(sampleSupportRequest(),
                                  QStringLiteral("support@quokka.example; desk@quokka.example"),
                                  relayAt(m_sink->port()), m_pacer));
    const QJsonObject mail = m_sink->messages().value(0);
    // The semicolon list becomes two envelope recipients and one To header joined with a comma.
    QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(),
             QJsonArray({QStringLiteral("support@quokka.example"),
                         QStringLiteral("desk@quokka.example")}));
    QCOMPARE(mailHeader(mail, QStringLiteral("To")),
             QStringLiteral("support@quokka.example, desk@quokka.example"));
}

void TestSupportMail::refusedRelayFailsAndLeavesNoDataFile() {
    QTemporaryDir temp;
    QVERIFY(!deliverFeedback(sampleReport(), QStringLiteral("feedback@quokka.example"),
                             temp.path() + QLatin1Char('/'), refusingRelay(), m_pacer));
    QVERIFY(QDir(temp.path()).isEmpty());
    QVERIFY(m_sink->messages().isEmpty());
}

void TestSupportMail::earlierDataFileIsReplacedNotFollowed() {
    QTemporaryDir temp;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    // feedback.nfs is a link to a file that does not exist. Writing through the link would create
    // that file, so its absence afterwards shows that the link was not followed.
    QVERIFY(QFile::link(target, temp.filePath(QStringLiteral("feedback.nfs"))));
    QVERIFY(deliverFeedback(sampleReport(), QStringLiteral("feedback@quokka.example"),
                            temp.path() + QLatin1Char('/'), relayAt(m_sink->port()), m_pacer));
    QVERIFY(!QFile::exists(target));
    QVERIFY(QDir(temp.path()).isEmpty());
    QCOMPARE(m_sink->messages().size(), 1);
}

void TestSupportMail::silentRelayEndsAtTheTransferTimeout() {
    // Accepts the connection and never greets.
    QTcpServer silent;
    // No port is given, so the system picks a free one and serverPort() reports it.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    SmtpRelay relay = relayAt(silent.serverPort());
    // A short limit keeps the test short; the call has to end by itself because the server sends
    // nothing.
    relay.transferTimeoutMs = 300;
    // Earlier tests used the same pacer, so its count is reset before the call that is measured.
    m_pacer.clear();
    QVERIFY(!SendSupportMail({QStringLiteral("Ada"),
                              QStringLiteral("ada@example.net"),
                              {QStringLiteral("<html></html>")},
                              QString(),
                              QStringLiteral("Hi"),
                              QStringLiteral("support@quokka.example")},
                             relay, m_pacer));
    // The window was served while the relay kept silent.
    QVERIFY(m_pacer.processCount() > 1);
}

QTEST_GUILESS_MAIN(TestSupportMail)
#include "test_supportmail.moc"
