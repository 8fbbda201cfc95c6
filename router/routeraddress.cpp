#include "router/routeraddress.h"

namespace {

bool readPort(const QString& text, quint16* port) {
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value == 0 || value > 65535)
        return false;
    *port = static_cast<quint16>(value);
    return true;
}

RouterAddress bracketed(const QString& text) {
    RouterAddress address;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close < 0)
        return address;
    address.host = text.mid(1, close - 1);
    const QString rest = text.mid(close + 1);
    if (rest.isEmpty())
        address.valid = !address.host.isEmpty();
    else if (rest.startsWith(QLatin1Char(':')))
        address.valid = readPort(rest.mid(1), &address.port) && !address.host.isEmpty();
    return address;
}

} // namespace

RouterAddress parseRouterAddress(const QString& address) {
    const QString text = address.trimmed();
    if (text.startsWith(QLatin1Char('[')))
        return bracketed(text);
    RouterAddress result;
    // More than one colon is a bare IPv6 address, which carries no port.
    if (text.count(QLatin1Char(':')) != 1) {
        result.host = text;
        result.valid = !text.isEmpty();
        return result;
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    result.host = text.left(colon);
    result.valid = readPort(text.mid(colon + 1), &result.port) && !result.host.isEmpty();
    return result;
}

QString routerHostOf(const QString& address) {
    const RouterAddress parsed = parseRouterAddress(address);
    return parsed.valid ? parsed.host : address;
}
