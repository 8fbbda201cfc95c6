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

    void appendChunk(const QByteArray& chunk);
    void clear() {
        m_lines.clear();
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
    // Index of the first line that holds `marker` (case-sensitive), or -1.
    qsizetype indexOfLineContaining(const QString& marker) const;
    // The first line that holds `marker`, or an empty string.
    QString firstLineContaining(const QString& marker) const;

private:
    void keep(const QStringList& lines);

    QStringList m_lines;
    qsizetype m_chars = 0;
    bool m_dropped = false;
    TelnetFilter m_telnet;
    bool m_endedWithCr = false;
    quint64 m_clears = 0;
};
