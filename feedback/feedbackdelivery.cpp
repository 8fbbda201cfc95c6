#include "feedback/feedbackdelivery.h"

#include "feedback/feedbackdatafile.h"
#include "feedback/feedbackmail.h"
#include "feedback/supportmail.h"
#include "feedback/supportrequest.h"
#include "feedback/textlines.h"
#include "platform/tempdir.h"

#include <QFile>

bool deliverFeedback(const FeedbackReport& report, const QString& supportAddress,
                     const QString& tempDir, const SmtpRelay& relay, Pacer& pacer) {
    if (tempDir.isEmpty())
        return false;
    const QString dataFile = tempDir + QStringLiteral("feedback.nfs");
    SupportMail mail{report.ContactName,
                     report.ContactEmail,
                     feedbackHtmlLines(report),
                     dataFile,
                     feedbackSubject(report.RouterName, report.formCaption),
                     supportAddress};
    // An earlier file goes first, even a link, so that nothing stands in the way.
    QFile::remove(dataFile);
    const bool sent = writePrivateFile(dataFile, crlfText(feedbackDataFileLines(report))) &&
                      SendSupportMail(mail, relay, pacer);
    QFile::remove(dataFile);
    return sent;
}

bool deliverSupportRequest(const SupportRequest& request, const QString& supportAddress,
                           const SmtpRelay& relay, Pacer& pacer) {
    const SupportMail mail{request.name,
                           request.email,
                           supportHtmlLines(request),
                           QString(),
                           supportSubject(request.RouterName, request.subject),
                           supportAddress};
    return SendSupportMail(mail, relay, pacer);
}
