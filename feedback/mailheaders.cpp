#include "feedback/mailheaders.h"

#include "feedback/textlines.h"

#include <QRegularExpression>

namespace {

// An encoded word stays within 75 characters: 45 bytes make 60 in base64.
constexpr qsizetype kWordBytes = 45;

bool isPlainAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QByteArray encodedWord(const QByteArray& utf8) {
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// Splits between characters, never inside one, and folds the header between words.
QByteArray encodedWords(const QString& text) {
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        if (chunk.size() + character.size() > kWordBytes) {
            words.append(encodedWord(chunk));
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty())
        words.append(encodedWord(chunk));
    return words.join("\r\n ");
}

QByteArray quotedPhrase(const QString& name) {
    QByteArray quoted = name.toLatin1();
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

QString cleanAddress(const QString& address) {
    return withoutLineBreaks(address).trimmed();
}

} // namespace

QByteArray headerText(const QString& value) {
    const QString line = withoutLineBreaks(value);
    return isPlainAscii(line) ? line.toLatin1() : encodedWords(line);
}

QByteArray mailboxText(const QString& name, const QString& address) {
    const QString line = withoutLineBreaks(name).trimmed();
    const QByteArray mailbox = envelopeAddress(address);
    if (line.isEmpty())
        return mailbox;
    return (isPlainAscii(line) ? quotedPhrase(line) : encodedWords(line)) + ' ' + mailbox;
}

QByteArray envelopeAddress(const QString& address) {
    return '<' + cleanAddress(address).toUtf8() + '>';
}

QStringList recipientAddresses(const QString& recipientText) {
    QStringList addresses;
    const QString text = withoutLineBreaks(recipientText);
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[,;]")))) {
        const QString address = part.trimmed();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}
