#include "feedback/smtprelay.h"

#include "config/setupini.h"

#include <QRegularExpression>

namespace {

bool isHostName(const QString& host) {
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]+\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

bool parsePort(const QString& text, int* port) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const int value = text.toInt();
    if (value < 1 || value > 65535)
        return false;
    *port = value;
    return true;
}

// The colon that starts the port: after an IPv6 address's closing bracket, else the only one.
qsizetype portColon(const QString& text) {
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        return close >= 0 && text.indexOf(QLatin1Char(':'), close) == close + 1 ? close + 1 : -1;
    }
    return text.indexOf(QLatin1Char(':'));
}

} // namespace

bool parseSmtpRelayHost(const QString& text, SmtpRelay* relay) {
    const QString value = text.trimmed();
    const qsizetype colon = portColon(value);
    const QString host = colon < 0 ? value : value.left(colon);
    int port = SmtpRelay::kDefaultPort;
    if (colon >= 0 && !parsePort(value.mid(colon + 1), &port))
        return false;
    if (!isHostName(host))
        return false;
    relay->host = host;
    relay->port = port;
    return true;
}

bool readSmtpRelay(const SetupIni& ini, SmtpRelay* relay) {
    return parseSmtpRelayHost(
        ini.readString(QStringLiteral("SUPPORT"), QStringLiteral("SmtpRelayHost")), relay);
}
