#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real SMTP server on loopback for the feedback tests: smtpsink.py under Debian's own
// python3, which has aiosmtpd. It stops when this object goes, or by itself after a while.
class SmtpSink {
public:
    SmtpSink() = default;
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;
    ~SmtpSink();

    // Why the sink cannot run here, or empty when it can.
    static QString unavailableReason();

    // Starts the server and waits for its port; false when it did not come up.
    bool start();
    int port() const { return m_port; }
    // The relay setting that points at it.
    QString relayHost() const;

    // What the server made of each mail it took, in order.
    QList<QJsonObject> messages() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};
