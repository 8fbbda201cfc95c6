#include "messages/xmlnesting.h"

#include <QXmlStreamReader>

namespace {

bool streamNestingWithin(const QByteArray& bytes, int limit) {
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > limit)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

// The position just past `end` from `from` on, or -1 when the document breaks off before it.
qsizetype pastText(const QByteArray& bytes, qsizetype from, const char* end) {
    const qsizetype at = bytes.indexOf(end, from);
    return at < 0 ? -1 : at + static_cast<qsizetype>(qstrlen(end));
}

// The position of the '>' that closes the tag opened before `from`, quoted values skipped.
qsizetype tagEnd(const QByteArray& bytes, qsizetype from) {
    char quote = 0;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return -1;
}

} // namespace

bool xmlNestingWithin(const QByteArray& bytes, int limit) {
    // Wider encodings than one byte a character are left to the reader.
    if (bytes.contains('\0'))
        return streamNestingWithin(bytes, limit);
    int depth = 0;
    qsizetype i = bytes.indexOf('<');
    while (i >= 0 && i + 1 < bytes.size()) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        qsizetype next = -1;
        if (rest.startsWith("<!--")) {
            next = pastText(bytes, i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            next = pastText(bytes, i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            next = pastText(bytes, i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            return streamNestingWithin(bytes, limit);
        } else {
            const qsizetype end = tagEnd(bytes, i + 1);
            if (end < 0)
                return true;
            if (bytes.at(i + 1) == '/') {
                --depth;
            } else {
                // An empty element counts while it stands, as the stream reader counts it.
                if (++depth > limit)
                    return false;
                if (bytes.at(end - 1) == '/')
                    --depth;
            }
            next = end + 1;
        }
        if (next < 0)
            return true;
        i = bytes.indexOf('<', next);
    }
    return true;
}
