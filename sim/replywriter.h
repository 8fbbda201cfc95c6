#pragma once

#include "sim/simfaults.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// One piece of output: written after `delayMs`, then the session closes when `closeAfter`.
struct OutputPiece {
    QByteArray bytes;
    int delayMs = 0;
    bool closeAfter = false;
};

// Turns reply lines into the bytes and pauses that the faults in force ask for: line ending,
// latency per line, chunks, Telnet and NUL bytes, a reply cut short.
class ReplyWriter {
public:
    static constexpr int kChunkGapMs = 1;

    explicit ReplyWriter(const SimFaults& faults)
        : m_faults(faults) {}

    QList<OutputPiece> reply(const QStringList& lines, bool prompt) const;
    // Cuts the reply after half its bytes and closes there.
    static QList<OutputPiece> cutInHalf(const QList<OutputPiece>& pieces);
    QByteArray greeting() const;

private:
    QByteArray lineEnd() const;
    int chunkSize() const;
    QList<OutputPiece> chunked(const QList<OutputPiece>& pieces) const;

    const SimFaults& m_faults;
};
