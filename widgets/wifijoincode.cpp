/*
 * Builds the text of a Wi-Fi QR code from a network name and a key.
 */
#include "widgets/wifijoincode.h"

namespace {

// These characters have a meaning in the payload: unescaped, the semicolon in a name like a;b
// would end the name field after a.
QString escaped(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == u'\\' || c == u';' || c == u',' || c == u':' || c == u'"')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

QString wifiJoinPayload(const QString& networkName, const QString& key) {
    if (key.isEmpty())
        return QStringLiteral("WIFI:T:nopass;S:") + escaped(networkName) + QStringLiteral(";;");
    return QStringLiteral("WIFI:T:WPA;S:") + escaped(networkName) + QStringLiteral(";P:") +
           escaped(key) + QStringLiteral(";;");
}
