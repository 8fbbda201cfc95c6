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
class RouterOutputBuffer {
public:
    void appendChunk(const QByteArray& chunk);
    void clear() {
        m_lines.clear();
        ++m_clears;
    }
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
    QStringList m_lines;
    TelnetFilter m_telnet;
    bool m_endedWithCr = false;
    quint64 m_clears = 0;
};
