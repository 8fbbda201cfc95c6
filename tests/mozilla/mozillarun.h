#pragma once

#include "platform/realpacer.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTcpSocket>

// One real mail client or browser, headless in a home of the test's, asked what it holds
// through its remote-control port (Marionette, on 127.0.0.1:2828 of the test's own network).
class MozillaRun {
public:
    MozillaRun(const QString& program, const QString& home);
    ~MozillaRun();
    MozillaRun(const MozillaRun&) = delete;
    MozillaRun& operator=(const MozillaRun&) = delete;

    // The first of `names` found on PATH; empty when none is installed.
    static QString findProgram(const QStringList& names);

    // Starts the client and opens a session; false with error() set when it does not come up.
    bool start();
    // Runs a script with the client's own privileges and returns what it returned.
    QJsonValue chromeScript(const QString& script);
    // Runs a script in the open page.
    QJsonValue pageScript(const QString& script);
    QString currentUrl();
    // The mail client's POP3 accounts: server, port, user, e-mail address, name, SMTP server
    // and its user.
    QJsonArray pop3Accounts();
    // How it fetches each POP3 account's mail: server, port, socket type (0 plain, 2 STARTTLS,
    // 3 TLS) and whether it leaves the mail on the server.
    QJsonArray pop3Connections();
    // Waits for the open page to carry `title`; returns the title it had last.
    QString waitForPageTitle(const QString& title);
    // Asks the client to quit and waits until it has, so its profile is free again.
    bool quit();

    const QString& error() const { return m_error; }

private:
    bool connectToClient();
    QJsonValue command(const QString& name, const QJsonValue& parameters);
    QByteArray readPacket();

    QString m_program;
    QString m_home;
    QProcess m_process;
    QTcpSocket m_socket;
    RealPacer m_pacer;
    int m_nextId = 1;
    QString m_error;
};
