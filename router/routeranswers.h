#pragma once

#include "router/telnetfilter.h"

#include <QByteArray>

// Whether the router has answered every line it took on one connection. Each line is answered
// by a line that begins with "admin>", or, until the logon has succeeded, by one that holds
// "Password:" or "Login failed" ("Login successful." is followed by "admin>"). An answer beyond
// the lines sent counts for nothing, so a stray prompt never makes a later line look answered;
// an answer the router leaves out keeps the rest of the connection waiting in full.
class RouterAnswers {
public:
    // A new connection: nothing sent, nothing owed, not logged on.
    void startStream();
    // The bytes written; each CR LF, lone CR or lone LF ends one line.
    void sent(const QByteArray& bytes);
    // The bytes received, as they came.
    void received(const QByteArray& chunk);
    bool allAnswered() const { return m_owed == 0; }
    // Lines sent and not yet answered on this connection.
    int owed() const { return m_owed; }
    // Every answer that paid for a line, on every connection so far.
    quint64 paid() const { return m_paid; }

private:
    void lineSoFar();
    bool isAnswer(const QByteArray& line);

    TelnetFilter m_telnet;
    QByteArray m_line;
    bool m_lineCounted = false;
    bool m_sentEndedWithCr = false;
    bool m_loggedOn = false;
    int m_owed = 0;
    quint64 m_paid = 0;
};
