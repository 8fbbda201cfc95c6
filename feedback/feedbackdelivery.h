#pragma once

#include <QString>

class Pacer;
struct FeedbackReport;
struct SmtpRelay;
struct SupportRequest;

// Writes feedback.nfs into the private scratch folder `tempDir`, mails the questionnaire
// with it attached, and removes the file again whatever happened. True when the relay
// took the mail.
bool deliverFeedback(const FeedbackReport& report, const QString& supportAddress,
                     const QString& tempDir, const SmtpRelay& relay, Pacer& pacer);

// Mails a support message, HTML alone. True when the relay took it.
bool deliverSupportRequest(const SupportRequest& request, const QString& supportAddress,
                           const SmtpRelay& relay, Pacer& pacer);
