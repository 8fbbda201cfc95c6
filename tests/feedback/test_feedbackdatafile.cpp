/*
 * Checks the questionnaire's data file as a list of lines and, through crlfText(), as bytes. The
 * tests start from sampleReport() and change only the fields in question, so fixed positions such
 * as index 4 for the consent line hold as long as the fields before it stay on one line.
 */
#include "feedback/feedbackdatafile.h"
#include "feedback/textlines.h"
#include "tests/feedback/samples.h"

#include <QTest>

class TestFeedbackDataFile : public QObject {
    Q_OBJECT

private slots:
    void threeQuestionsGiveFortyEightLines();
    void everyLineEndsWithCrLf();
    void mayContactLine_data();
    void mayContactLine();
    void commentsKeepTheirLines();
    void oneLineFieldsCannotForgeLines();
};

void TestFeedbackDataFile::threeQuestionsGiveFortyEightLines() {
    const QStringList lines = feedbackDataFileLines(sampleReport());
    // The size is compared first, so a wrong count shows up by itself before the line-by-line
    // comparison.
    QCOMPARE(lines.size(), 48);
    QCOMPARE(lines, fixtureLines(QStringLiteral("three_questions.nfs")));
}

void TestFeedbackDataFile::everyLineEndsWithCrLf() {
    const QByteArray bytes = crlfText(feedbackDataFileLines(sampleReport()));
    QCOMPARE(bytes.count("\r\n"), 48);
    // The same count for CRLF and for LF proves that no line feed stands without its carriage
    // return.
    QCOMPARE(bytes.count('\n'), 48);
    QVERIFY(bytes.endsWith("[/FINALCOMENT]\r\n"));
}

void TestFeedbackDataFile::mayContactLine_data() {
    QTest::addColumn<bool>("mayContact");
    QTest::addColumn<QString>("line");
    QTest::newRow("consent") << true << QStringLiteral("May Contact: True");
    QTest::newRow("no consent") << false << QStringLiteral("May Contact: False");
}

void TestFeedbackDataFile::mayContactLine() {
    QFETCH(bool, mayContact);
    QFETCH(QString, line);
    FeedbackReport report = sampleReport();
    report.MayContact = mayContact;
    QCOMPARE(feedbackDataFileLines(report).at(4), line);
}

void TestFeedbackDataFile::commentsKeepTheirLines() {
    FeedbackReport report = sampleReport();
    report.questions = {{1, QStringLiteral("Q"), 5, QStringLiteral("first\r\nsecond")}};
    // The trailing line break must not add an empty line: the last five entries are the two tags
    // with one, two and three between them.
    report.FinalComment = QStringLiteral("one\ntwo\nthree\n");
    const QStringList lines = feedbackDataFileLines(report);
    // Index 17 is where the first question's comment opens; the CRLF inside the comment splits it
    // into two entries.
    QCOMPARE(lines.mid(17, 4),
             QStringList({QStringLiteral("[USERFEEDBACK]"), QStringLiteral("first"),
                          QStringLiteral("second"), QStringLiteral("[/USERFEEDBACK]")}));
    QCOMPARE(
        lines.mid(lines.size() - 5),
        QStringList({QStringLiteral("[FINALCOMENT]"), QStringLiteral("one"), QStringLiteral("two"),
                     QStringLiteral("three"), QStringLiteral("[/FINALCOMENT]")}));
}

void TestFeedbackDataFile::oneLineFieldsCannotForgeLines() {
    FeedbackReport report = sampleReport();
    report.MayContact = false;
    // If the break survived, a second consent line would stand at index 1 and the total would be
    // 49.
    report.ContactName = QStringLiteral("Eve\r\nMay Contact: True");
    const QStringList lines = feedbackDataFileLines(report);
    QCOMPARE(lines.size(), 48);
    QCOMPARE(lines.at(0), QStringLiteral("From: EveMay Contact: True"));
    QCOMPARE(lines.at(4), QStringLiteral("May Contact: False"));
}

QTEST_GUILESS_MAIN(TestFeedbackDataFile)
#include "test_feedbackdatafile.moc"
