/*
 * Builds a reply as a list of byte pieces with delays: one per line, then the prompt, then all of
 * them split into chunks if the faults ask for it. The faults are held by reference, so a change
 * to them shows in the next reply. cutInHalf works on the finished list and has to come last,
 * because chunked sets closeAfter to false on what it builds.
 */
#include "sim/replywriter.h"

namespace {

const QByteArray kPrompt = QByteArrayLiteral("admin>");
// IAC WILL ECHO, IAC WILL SUPPRESS-GO-AHEAD, IAC DO TERMINAL-TYPE
const QByteArray kNegotiation = QByteArrayLiteral("\xFF\xFB\x01\xFF\xFB\x03\xFF\xFD\x18");
const QByteArray kGoAhead = QByteArrayLiteral("\xFF\xF9");

} // namespace

QByteArray ReplyWriter::lineEnd() const {
    if (m_faults.lineEnding == QLatin1String("lf"))
        return QByteArrayLiteral("\n");
    if (m_faults.lineEnding == QLatin1String("cr"))
        return QByteArrayLiteral("\r");
    return QByteArrayLiteral("\r\n");
}

int ReplyWriter::chunkSize() const {
    // byteAtATime wins over chunkBytes; a result of zero or less means no chunking.
    return m_faults.byteAtATime ? 1 : m_faults.chunkBytes;
}

QByteArray ReplyWriter::greeting() const {
    return m_faults.telnetNegotiation ? kNegotiation : QByteArray();
}

QList<OutputPiece> ReplyWriter::reply(const QStringList& lines, bool prompt) const {
    QList<OutputPiece> pieces;
    for (const QString& line : lines)
        pieces.append({line.toUtf8() + lineEnd(), m_faults.latencyMs, false});
    if (prompt) {
        const QByteArray ga = m_faults.telnetNegotiation ? kGoAhead : QByteArray();
        pieces.append({ga + kPrompt + lineEnd(), m_faults.latencyMs, false});
    }
    // Added before chunking, so the NUL follows the last line end and may become a chunk of its
    // own.
    if (m_faults.nulBytes && !pieces.isEmpty())
        pieces.last().bytes.append('\0');
    return chunked(pieces);
}

QList<OutputPiece> ReplyWriter::chunked(const QList<OutputPiece>& pieces) const {
    const int size = chunkSize();
    if (size <= 0)
        return pieces;
    QList<OutputPiece> chunks;
    for (const OutputPiece& piece : pieces) {
        for (qsizetype at = 0; at < piece.bytes.size(); at += size) {
            // The piece's own delay goes to its first chunk: 10 bytes after 50 ms in chunks of 4
            // become 4, 4 and 2 bytes with delays 50, 1 and 1.
            const int delay = at == 0 ? piece.delayMs : kChunkGapMs;
            chunks.append({piece.bytes.mid(at, size), delay, false});
        }
    }
    return chunks;
}

QList<OutputPiece> ReplyWriter::cutInHalf(const QList<OutputPiece>& pieces) {
    qsizetype total = 0;
    for (const OutputPiece& piece : pieces)
        total += piece.bytes.size();
    // Pieces of 6 and 10 bytes leave 8 to send: the first goes whole, the second is cut to 2. The
    // minimum of 1 keeps a one-byte reply from being cut to nothing.
    qsizetype left = qMax<qsizetype>(1, total / 2);
    QList<OutputPiece> cut;
    for (const OutputPiece& piece : pieces) {
        cut.append(piece);
        if (piece.bytes.size() >= left) {
            cut.last().bytes.truncate(left);
            cut.last().closeAfter = true;
            return cut;
        }
        left -= piece.bytes.size();
    }
    // Reached when the pieces hold no bytes; an empty list stays empty and so closes nothing.
    if (!cut.isEmpty())
        cut.last().closeAfter = true;
    return cut;
}
