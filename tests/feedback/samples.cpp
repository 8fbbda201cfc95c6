/*
 * Builds the fixed report and support request that the tests feed to the code under test, and
 * reads expected output from the data files as lists of lines. Samples and files must change
 * together, because tests compare them line for line.
 */
#include "tests/feedback/samples.h"

#include "tests/support/testpaths.h"

#include <QFile>

namespace {

TFeedbacQuestions question(int number, const char* text, int rating, const char* comment) {
    return {number, QString::fromUtf8(text), rating, QString::fromUtf8(comment)};
}

// A constant stamp keeps generated text equal to the stored files from run to run.
const MailStamp kStamp{QStringLiteral("01/02/2026"), QStringLiteral("10:11:12")};

} // namespace

FeedbackReport sampleReport() {
    FeedbackReport report;
    report.ContactName = QStringLiteral("Ada Lovelace");
    report.ContactEmail = QStringLiteral("ada@example.net");
    report.MayContact = true;
    report.FinalComment = QStringLiteral("Thanks");
    // Question 2, with rating 0 and an empty comment, is the unrated case.
    report.questions = {
        question(1, "The instructions were easy to follow.", 4, "Clear pictures"),
        question(2, "Connecting the router took little time.", 0, ""),
        question(3, "Setting up Wi-Fi was simple.", 2, "Took a while"),
    };
    report.RouterName = QStringLiteral("RV-650 Home Gateway");
    report.formCaption = QStringLiteral("Tell us how it went");
    report.stamp = kStamp;
    return report;
}

SupportRequest sampleSupportRequest() {
    SupportRequest request;
    request.name = QStringLiteral("Grace Hopper");
    request.email = QStringLiteral("grace@example.net");
    request.subject = QStringLiteral("Wi-Fi");
    request.message = QStringLiteral("My Wi-Fi drops every evening.\nCan someone call me?");
    request.RouterName = QStringLiteral("RV-650 Home Gateway");
    request.stamp = kStamp;
    return request;
}

QStringList fixtureLines(const QString& name) {
    QFile file(sourcePath(QStringLiteral("tests/feedback/data/") + name));
    // An unreadable file gives an empty list, so a comparison with real output fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Without the chop, "a\nb\n" would split into "a", "b" and an empty third entry.
    text.chop(1); // the file's last line break
    return text.split(QLatin1Char('\n'));
}
