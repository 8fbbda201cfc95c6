#pragma once

#include <QString>
#include <QStringList>

class Pacer;
struct SmtpRelay;

// One mail to the support desk, as the user's own: from their name and address.
struct SupportMail {
    QString senderName;
    QString senderAddress;
    QStringList bodyLines;  // HTML
    QString attachmentPath; // the data file to attach; empty for none
    QString subject;
    QString recipient; // one address, or several separated by commas or semicolons
};

// Hands the mail to the relay as multipart/mixed: the HTML body as "text/html", an empty
// "text/plain" part, and the attachment, when there is one, inline as "feedback.nfs".
// Uses STARTTLS when the relay offers it; no login. Waits in passes through the pacer
// within the relay's time-outs. True when the relay took the mail.
bool SendSupportMail(const SupportMail& mail, const SmtpRelay& relay, Pacer& pacer);
