#include "tests/mozilla/mozillarun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

constexpr quint16 kMarionettePort = 2828;
constexpr int kReplyTimeoutMs = 30000;

const char kPop3Accounts[] = R"(
const {MailServices} = ChromeUtils.importESModule("resource:///modules/MailServices.sys.mjs");
const outgoing = MailServices.outgoingServer || MailServices.smtp;
return MailServices.accounts.accounts.filter(a => a.incomingServer.type == "pop3").map(a => {
    const id = a.defaultIdentity;
    const smtp = outgoing.getServerByKey(id.smtpServerKey);
    return [a.incomingServer.hostname, a.incomingServer.port, a.incomingServer.username,
            id.email, id.fullName, smtp.hostname ?? smtp.serverURI.host, smtp.username];
});)";

const char kPop3Connections[] = R"(
const {MailServices} = ChromeUtils.importESModule("resource:///modules/MailServices.sys.mjs");
return MailServices.accounts.accounts.filter(a => a.incomingServer.type == "pop3").map(a => {
    const server = a.incomingServer.QueryInterface(Components.interfaces.nsIPop3IncomingServer);
    return [server.hostname, server.port, server.socketType, server.leaveMessagesOnServer];
});)";

} // namespace

QString MozillaRun::findProgram(const QStringList& names) {
    for (const QString& name : names) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

MozillaRun::MozillaRun(const QString& program, const QString& home)
    : m_program(program)
    , m_home(home) {}

MozillaRun::~MozillaRun() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(10000);
}

bool MozillaRun::start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("MOZ_CRASHREPORTER_DISABLE"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(m_program, {QStringLiteral("--headless"), QStringLiteral("--marionette"),
                                QStringLiteral("-remote-allow-system-access")});
    if (!m_process.waitForStarted(10000)) {
        m_error = m_program + QStringLiteral(": ") + m_process.errorString();
        return false;
    }
    if (!connectToClient())
        return false;
    readPacket(); // the greeting
    command(QStringLiteral("WebDriver:NewSession"), QJsonObject{{"capabilities", QJsonObject{}}});
    return m_error.isEmpty();
}

bool MozillaRun::connectToClient() {
    // The client opens its port a second or two after it starts.
    for (int pass = 0; pass < 600; ++pass) {
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), kMarionettePort);
        if (m_socket.waitForConnected(1000))
            return true;
        m_socket.abort();
        if (m_process.state() == QProcess::NotRunning) {
            m_error = m_program + QStringLiteral(" ended: ") +
                      QString::fromLocal8Bit(m_process.readAll().right(2000));
            return false;
        }
        m_pacer.sleep(100);
    }
    m_error = m_program + QStringLiteral(" opened no remote-control port");
    return false;
}

QByteArray MozillaRun::readPacket() {
    QByteArray length;
    while (!length.endsWith(':')) {
        if (!m_socket.bytesAvailable() && !m_socket.waitForReadyRead(kReplyTimeoutMs))
            return {};
        length += m_socket.read(1);
    }
    const qsizetype size = length.chopped(1).toLongLong();
    QByteArray body;
    while (body.size() < size) {
        if (!m_socket.bytesAvailable() && !m_socket.waitForReadyRead(kReplyTimeoutMs))
            return {};
        body += m_socket.read(size - body.size());
    }
    return body;
}

QJsonValue MozillaRun::command(const QString& name, const QJsonValue& parameters) {
    const int id = m_nextId++;
    const QByteArray packet =
        QJsonDocument(QJsonArray{0, id, name, parameters}).toJson(QJsonDocument::Compact);
    m_socket.write(QByteArray::number(packet.size()) + ':' + packet);
    m_socket.flush();
    const QJsonArray reply = QJsonDocument::fromJson(readPacket()).array();
    if (reply.size() != 4 || reply.at(1).toInt() != id) {
        m_error = name + QStringLiteral(": no reply");
        return {};
    }
    if (!reply.at(2).isNull()) {
        m_error = name + QStringLiteral(": ") +
                  QString::fromUtf8(QJsonDocument(reply.at(2).toObject()).toJson());
        return {};
    }
    return reply.at(3);
}

QJsonValue MozillaRun::chromeScript(const QString& script) {
    command(QStringLiteral("Marionette:SetContext"), QJsonObject{{"value", "chrome"}});
    return command(QStringLiteral("WebDriver:ExecuteScript"),
                   QJsonObject{{"script", script}, {"args", QJsonArray{}}})
        .toObject()
        .value(QStringLiteral("value"));
}

QJsonValue MozillaRun::pageScript(const QString& script) {
    command(QStringLiteral("Marionette:SetContext"), QJsonObject{{"value", "content"}});
    return command(QStringLiteral("WebDriver:ExecuteScript"),
                   QJsonObject{{"script", script}, {"args", QJsonArray{}}})
        .toObject()
        .value(QStringLiteral("value"));
}

QString MozillaRun::currentUrl() {
    command(QStringLiteral("Marionette:SetContext"), QJsonObject{{"value", "content"}});
    return command(QStringLiteral("WebDriver:GetCurrentURL"), QJsonObject{})
        .toObject()
        .value(QStringLiteral("value"))
        .toString();
}

bool MozillaRun::quit() {
    command(QStringLiteral("Marionette:Quit"),
            QJsonObject{{"flags", QJsonArray{QStringLiteral("eAttemptQuit")}}});
    m_socket.abort();
    return m_process.waitForFinished(30000);
}

QJsonArray MozillaRun::pop3Accounts() {
    return chromeScript(QString::fromUtf8(kPop3Accounts)).toArray();
}

QJsonArray MozillaRun::pop3Connections() {
    return chromeScript(QString::fromUtf8(kPop3Connections)).toArray();
}

QString MozillaRun::waitForPageTitle(const QString& title) {
    QString seen;
    // The page loads after the session opens.
    for (int pass = 0; pass < 300 && seen != title; ++pass) {
        m_pacer.sleep(100);
        seen = pageScript(QStringLiteral("return document.title")).toString();
    }
    return seen;
}
