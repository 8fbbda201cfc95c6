/*
 * Builds one feedback report from the fuzz input and runs it through the data-file, HTML, subject
 * and mail-header builders. Data-file lines must hold no CR or LF, and the subject, mailbox and
 * addresses must each stay a single header once folding is undone. The HTML lines are built but
 * not checked, so only a crash or a sanitizer shows a fault there.
 */
#include "feedback/feedbackdatafile.h"
#include "feedback/feedbackmail.h"
#include "feedback/mailheaders.h"
#include "fuzz/fuzzsupport.h"

namespace {

// Long encoded words fold onto continuation lines (CR LF and a blank); any other CR or LF
// would start a header of its own.
void headerKeepsOneLine(const QByteArray& header) {
    QByteArray unfolded = header;
    unfolded.replace("\r\n ", " ");
    fuzzAssert(!unfolded.contains('\r') && !unfolded.contains('\n'),
               "a header gained a line break");
}

FeedbackReport reportOf(const QStringList& pieces) {
    FeedbackReport report;
    report.ContactName = pieces.value(0);
    report.ContactEmail = pieces.value(1);
    // The piece's length parity decides the flag: "x" gives true, an empty or absent piece gives
    // false.
    report.MayContact = pieces.value(2).size() % 2 == 1;
    report.FinalComment = pieces.value(3);
    report.RouterName = pieces.value(4);
    report.formCaption = pieces.value(5);
    report.stamp = {pieces.value(6), pieces.value(7)};
    // Pieces from 8 on are taken in pairs and a lone last one is dropped: 11 pieces give one
    // question, from pieces 8 and 9.
    for (qsizetype i = 8; i + 1 < pieces.size() && report.questions.size() < 20; i += 2) {
        TFeedbacQuestions question;
        question.questionNumber = static_cast<int>(report.questions.size()) + 1;
        question.questionText = pieces.at(i);
        // The rating stays within 0 to 5: a 7-character piece rates 1. The same piece is also the
        // comment.
        question.rating = static_cast<int>(pieces.at(i + 1).size() % 6);
        question.comment = pieces.at(i + 1);
        report.questions.append(question);
    }
    return report;
}

} // namespace

// The questionnaire's fields are the input's NUL-separated pieces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList pieces = fuzzPieces(data, size);
    const FeedbackReport report = reportOf(pieces);
    for (const QString& line : feedbackDataFileLines(report))
        fuzzAssert(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                   "a data-file line holds a line break");
    feedbackHtmlLines(report);
    const QString subject = feedbackSubject(report.RouterName, report.formCaption);
    headerKeepsOneLine(headerText(subject));
    headerKeepsOneLine(mailboxText(report.ContactName, report.ContactEmail));
    headerKeepsOneLine(envelopeAddress(report.ContactEmail));
    for (const QString& address : recipientAddresses(pieces.value(1)))
        headerKeepsOneLine(envelopeAddress(address));
    return 0;
}
