/*
 * Compares the HTML lines built for the questionnaire and support mails with stored files, then
 * checks single lines for row counts, consent, escaping and subjects. The builders return a
 * QStringList, so contains() and count() match whole lines, not parts of them. The tests change
 * sample data and call the builders directly; no mail is sent.
 */
#include "feedback/feedbackmail.h"
#include "feedback/supportrequest.h"
#include "tests/feedback/samples.h"

#include <QTest>

namespace {

// The sample with only its second, unrated question, and no consent.
FeedbackReport oneQuestionReport() {
    FeedbackReport report = sampleReport();
    // The braced list copies the element before the assignment replaces the old questions, so it
    // can read from the list it overwrites. Number and text are then set to those of a first
    // question, while rating 0 and the empty comment stay.
    report.questions = {report.questions.at(1)};
    report.questions[0].questionNumber = 1;
    report.questions[0].questionText = QStringLiteral("The instructions were easy to follow.");
    report.MayContact = false;
    return report;
}

} // namespace

class TestFeedbackMail : public QObject {
    Q_OBJECT

private slots:
    void questionnaireBodyLineForLine();
    void tableHasARowPerQuestion();
    void requestFeedbackLine_data();
    void requestFeedbackLine();
    void typedValuesAreEscaped_data();
    void typedValuesAreEscaped();
    void supportBodyLineForLine();
    void supportMessageIsEscaped();
    void subjects_data();
    void subjects();
};

void TestFeedbackMail::questionnaireBodyLineForLine() {
    QCOMPARE(feedbackHtmlLines(oneQuestionReport()),
             fixtureLines(QStringLiteral("questionnaire_body.html")));
}

void TestFeedbackMail::tableHasARowPerQuestion() {
    const QStringList lines = feedbackHtmlLines(sampleReport());
    // 36 lines do not depend on the number of questions and each question adds 14, so three give
    // 78.
    QCOMPARE(lines.size(), 36 + 3 * 14);
    QCOMPARE(lines.count(QStringLiteral("<tr>")), 4);
    // The unrated second question: its number, text, rating 0 and empty comment.
    const qsizetype second = lines.indexOf(QStringLiteral("2"));
    // indexOf() finds the number line because question 1 has no line that is just "2"; the rating
    // 2 of question 3 comes later.
    QCOMPARE(lines.at(second + 6), QStringLiteral("0"));
    QCOMPARE(lines.at(second + 9), QString());
}

void TestFeedbackMail::requestFeedbackLine_data() {
    QTest::addColumn<bool>("mayContact");
    QTest::addColumn<QString>("line");
    QTest::newRow("consent") << true << QStringLiteral("<br> Request Feedback : Yes</br>");
    QTest::newRow("no consent") << false << QStringLiteral("<br> Request Feedback : No</br>");
}

void TestFeedbackMail::requestFeedbackLine() {
    QFETCH(bool, mayContact);
    QFETCH(QString, line);
    FeedbackReport report = sampleReport();
    report.MayContact = mayContact;
    // Index 12 counts from the top of the page, so a line added above it moves this check.
    QCOMPARE(feedbackHtmlLines(report).at(12), line);
}

void TestFeedbackMail::typedValuesAreEscaped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name") << QStringLiteral("name")
                          << QStringLiteral("<br> From : &lt;b&gt;Ada &amp; &quot;Co&quot;</br>");
    QTest::newRow("comment") << QStringLiteral("comment")
                             << QStringLiteral("&lt;b&gt;Ada &amp; &quot;Co&quot;");
    QTest::newRow("final comment")
        << QStringLiteral("final") << QStringLiteral("<br>&lt;b&gt;Ada &amp; &quot;Co&quot;</rb>");
}

void TestFeedbackMail::typedValuesAreEscaped() {
    QFETCH(QString, field);
    QFETCH(QString, expected);
    const QString typed = QStringLiteral("<b>Ada & \"Co\"");
    FeedbackReport report = sampleReport();
    // A field name other than "name" or "comment" lands in FinalComment, so a new row with a new
    // name needs its own branch.
    if (field == QStringLiteral("name"))
        report.ContactName = typed;
    else if (field == QStringLiteral("comment"))
        report.questions[0].comment = typed;
    else
        report.FinalComment = typed;
    const QStringList lines = feedbackHtmlLines(report);
    QVERIFY2(lines.contains(expected), qPrintable(lines.join(QLatin1Char('\n'))));
    // The lines are joined without a separator, so raw markup is found even if it is split over
    // two lines.
    QVERIFY(!lines.join(QString()).contains(QStringLiteral("<b>Ada")));
}

void TestFeedbackMail::supportBodyLineForLine() {
    QCOMPARE(supportHtmlLines(sampleSupportRequest()),
             fixtureLines(QStringLiteral("support_body.html")));
}

void TestFeedbackMail::supportMessageIsEscaped() {
    SupportRequest request = sampleSupportRequest();
    request.message = QStringLiteral("</p><script>alert(1)</script>");
    // The message has no line break, so its escaped form must be one complete line of the body.
    QVERIFY(supportHtmlLines(request).contains(
        QStringLiteral("&lt;/p&gt;&lt;script&gt;alert(1)&lt;/script&gt;")));
}

void TestFeedbackMail::subjects_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("expected");
    const QString router = QStringLiteral("RV-650 Home Gateway");
    // The subjects are built while the rows are set up; subjects() only compares the two strings.
    QTest::newRow("questionnaire") << feedbackSubject(router, QStringLiteral("Tell us how it went"))
                                   << QStringLiteral("RV-650 Home Gateway Tell us how it went");
    QTest::newRow("support") << supportSubject(router, QStringLiteral("Wi-Fi"))
                             << QStringLiteral("Customer Feedback for RV-650 Home Gateway : Wi-Fi");
    QTest::newRow("support, empty subject")
        << supportSubject(router, QString())
        << QStringLiteral("Customer Feedback for RV-650 Home Gateway : ");
}

void TestFeedbackMail::subjects() {
    QFETCH(QString, subject);
    QFETCH(QString, expected);
    QCOMPARE(subject, expected);
}

QTEST_GUILESS_MAIN(TestFeedbackMail)
#include "test_feedbackmail.moc"
