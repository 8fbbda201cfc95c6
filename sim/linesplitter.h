#pragma once

#include <QByteArray>
#include <QList>

// Cuts received bytes into lines. A line ends at CR LF, at LF alone or at CR alone, so any
// client's line endings work. Telnet commands (0xFF sequences) and NUL bytes are dropped, with
// the state kept across reads. A line longer than the limit keeps only its first bytes, so
// a flood costs memory of one limit at most.
class LineSplitter {
public:
    static constexpr qsizetype kMaxLine = 64 * 1024;

    // One finished line and how it ended. A CR ends its line at once (a client may send CR
    // alone and wait); an LF right after it comes as an entry of its own that only says the
    // line before ended in CR LF after all.
    struct Line {
        QByteArray text;
        QByteArray ending; // "\r" or "\n"
        bool lfAfterCr = false;
    };

    QList<Line> feedLines(const QByteArray& bytes);
    // The texts of the finished lines alone.
    QList<QByteArray> feed(const QByteArray& bytes);
    // Bytes of an unfinished line.
    qsizetype pending() const { return m_line.size(); }

private:
    enum class Telnet { Data, Command, Option, Sub, SubCommand };

    bool filterTelnet(char byte);
    void append(char byte);

    QByteArray m_line;
    Telnet m_telnet = Telnet::Data;
    bool m_lastWasCr = false;
};
