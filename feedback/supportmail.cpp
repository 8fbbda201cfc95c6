#include "feedback/supportmail.h"

#include "feedback/curlhandles.h"
#include "feedback/mailheaders.h"
#include "feedback/smtprelay.h"
#include "feedback/smtptransfer.h"
#include "feedback/textlines.h"

#include <QDateTime>
#include <QFile>

namespace {

// The data file's name in the mail, whatever its path on this PC.
const QByteArray kAttachmentName = QByteArrayLiteral("feedback.nfs");

bool addTextPart(curl_mime* mime, const QByteArray& data, const char* type, const char* encoder) {
    curl_mimepart* part = curl().mime_addpart(mime);
    return part != nullptr &&
           curl().mime_data(part, data.constData(), static_cast<size_t>(data.size())) == CURLE_OK &&
           curl().mime_type(part, type) == CURLE_OK &&
           (encoder == nullptr || curl().mime_encoder(part, encoder) == CURLE_OK);
}

bool addAttachment(curl_mime* mime, const QString& path) {
    const QByteArray type = "text/plain; charset=UTF-8; name=\"" + kAttachmentName + '"';
    curl_mimepart* part = curl().mime_addpart(mime);
    CurlList headers;
    const bool built =
        part != nullptr &&
        headers.append("Content-Disposition: inline; filename=\"" + kAttachmentName + '"') &&
        headers.append("Content-ID: <" + kAttachmentName + '>') &&
        curl().mime_filedata(part, QFile::encodeName(path).constData()) == CURLE_OK &&
        curl().mime_filename(part, kAttachmentName.constData()) == CURLE_OK &&
        curl().mime_type(part, type.constData()) == CURLE_OK &&
        curl().mime_encoder(part, "base64") == CURLE_OK;
    return built && curl().mime_headers(part, headers.release(), 1) == CURLE_OK;
}

CurlMime buildMime(CURL* easy, const SupportMail& mail) {
    CurlMime mime(curl().mime_init(easy));
    if (!mime)
        return {};
    if (!addTextPart(mime.get(), crlfText(mail.bodyLines), "text/html; charset=UTF-8",
                     "quoted-printable") ||
        !addTextPart(mime.get(), {}, "text/plain; charset=UTF-8", nullptr))
        return {};
    if (!mail.attachmentPath.isEmpty() && !addAttachment(mime.get(), mail.attachmentPath))
        return {};
    return mime;
}

bool buildHeaders(const SupportMail& mail, CurlList& headers) {
    const QString date = QDateTime::currentDateTime().toString(Qt::RFC2822Date);
    const QStringList recipients = recipientAddresses(mail.recipient);
    return headers.append("Date: " + date.toLatin1()) &&
           headers.append("From: " + mailboxText(mail.senderName, mail.senderAddress)) &&
           headers.append("To: " + headerText(recipients.join(QStringLiteral(", ")))) &&
           headers.append("Subject: " + headerText(mail.subject));
}

bool buildRecipients(const SupportMail& mail, CurlList& recipients) {
    const QStringList addresses = recipientAddresses(mail.recipient);
    if (addresses.isEmpty())
        return false;
    for (const QString& address : addresses) {
        if (!recipients.append(envelopeAddress(address)))
            return false;
    }
    return true;
}

QByteArray relayUrl(const SmtpRelay& relay) {
    return "smtp://" + relay.host.toLatin1() + ':' + QByteArray::number(relay.port);
}

bool setOptions(CURL* easy, const SmtpRelay& relay, const SupportMail& mail) {
    return curl().easy_setopt(easy, CURLOPT_URL, relayUrl(relay).constData()) == CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp") == CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY)) ==
               CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                              static_cast<long>(relay.connectTimeoutMs)) == CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                              static_cast<long>(relay.transferTimeoutMs)) == CURLE_OK &&
           curl().easy_setopt(easy, CURLOPT_MAIL_FROM,
                              envelopeAddress(mail.senderAddress).constData()) == CURLE_OK;
}

} // namespace

bool SendSupportMail(const SupportMail& mail, const SmtpRelay& relay, Pacer& pacer) {
    if (!curlReady())
        return false;
    CurlEasy easy(curl().easy_init());
    if (!easy || !setOptions(easy.get(), relay, mail))
        return false;
    CurlList recipients;
    CurlList headers;
    if (!buildRecipients(mail, recipients) || !buildHeaders(mail, headers))
        return false;
    CurlMime mime = buildMime(easy.get(), mail);
    if (!mime)
        return false;
    curl().easy_setopt(easy.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl().easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl().easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get());
    return runCurlTransfer(easy.get(), pacer) == CURLE_OK;
}
