#pragma once

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

struct TranscriptEntry {
    QDateTime time;
    int session = 0; // numbered from 1 in the order of connection
    QString line;
    QByteArray ending; // "\r\n", "\r" or "\n": how the client ended the line
};

// Every line the router received, in order, with how it ended, readable from any thread. With a
// file, each line is appended there as it comes: time, session number, tab, the line. Lines are
// kept in memory only when someone will read them (the tests' SimThread): a router left
// running would otherwise grow with every line it is sent.
class Transcript {
public:
    explicit Transcript(bool keepLines = false)
        : m_keepLines(keepLines) {}

    bool openFile(const QString& path);
    void add(int session, const QString& line, const QByteArray& ending = "\r\n");
    // The last line of `session`, ended by CR, was followed by LF.
    void endInCrLf(int session);
    QStringList lines() const;
    QList<TranscriptEntry> entries() const;
    void clear();

private:
    mutable QMutex m_mutex;
    QList<TranscriptEntry> m_entries;
    QFile m_file;
    const bool m_keepLines;
};
