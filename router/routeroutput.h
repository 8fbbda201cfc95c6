#pragma once

#include "router/telnetfilter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The session's receive buffer: the ordered list of received lines. Each chunk is cut at
// every CR LF, and at a lone CR or LF too (a router that ends its lines so would otherwise give
// one line holding a whole listing, and values reaching into the next lines); a chunk without a
// final line end still ends its line. Bytes after the first NUL of a chunk are dropped. Telnet
// command sequences (0xFF) are removed first, their state kept across chunks.
//
// What one operation keeps is bounded: lines beyond kMaxLines, or beyond kMaxChars characters in
// all, are dropped until the next clear(). The longest real listing is some 130 lines of 40.
class RouterOutputBuffer {
public:
    static constexpr qsizetype kMaxLines = 10000;
    static constexpr qsizetype kMaxChars = 1024 * 1024;

    // Other bounds are for measuring the scans on buffers past the real ones.
    explicit RouterOutputBuffer(qsizetype maxLines = kMaxLines, qsizetype maxChars = kMaxChars)
        : m_maxLines(maxLines)
        , m_maxChars(maxChars) {}

    void appendChunk(const QByteArray& chunk);
    void clear() {
        m_lines.clear();
        m_bytes.clear();
        m_starts.clear();
        m_chars = 0;
        ++m_clears;
        m_dropped = false;
    }
    // True when lines were dropped since the last clear().
    bool dropped() const { return m_dropped; }
    // A new connection starts a new byte stream: no Telnet sequence is carried over.
    void startStream() {
        m_telnet.reset();
        m_endedWithCr = false;
    }

    const QStringList& lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    // Counts the clears, so that a scan that keeps its place knows its lines are gone.
    quint64 clears() const { return m_clears; }
    // Index of the first line from `from` on that holds `marker` (case-sensitive), or -1.
    qsizetype indexOfLineContaining(const QString& marker, qsizetype from = 0) const;
    // The first line that holds `marker`, or an empty string.
    QString firstLineContaining(const QString& marker) const;

private:
    void keep(const QStringList& lines);
    qsizetype searchLines(const QString& marker, qsizetype from) const;

    qsizetype m_maxLines;
    qsizetype m_maxChars;
    QStringList m_lines;
    // The lines again, one byte a character, for the scans of ASCII markers: ASCII as it is,
    // every other character as 0x80, and 0x80 after each line, so that a match of ASCII bytes
    // is a match of the same characters within one line. m_starts: where each line begins.
    QByteArray m_bytes;
    QList<qsizetype> m_starts;
    qsizetype m_chars = 0;
    bool m_dropped = false;
    TelnetFilter m_telnet;
    bool m_endedWithCr = false;
    quint64 m_clears = 0;
};
