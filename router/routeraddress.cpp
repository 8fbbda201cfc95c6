#include "router/routeraddress.h"

#include "config/mainsettings.h"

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

// More than one colon is a bare IPv6 address, which carries no port.
RouterAddress unbracketed(const QString& text) {
    RouterAddress result;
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

} // namespace

RouterAddress parseRouterAddress(const QString& text) {
    const QString trimmed = text.trimmed();
    RouterAddress result =
        trimmed.startsWith(QLatin1Char('[')) ? bracketed(trimmed) : unbracketed(trimmed);
    result.text = text;
    return result;
}

RouterAddress ReadRouterAddress(const SetupIni& ini) {
    return parseRouterAddress(ReadRouterIp(ini, kNoRouterAddress));
}
