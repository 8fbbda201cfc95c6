/*
 * Moves a network interface to another IPv4 address by running the system's ip tool twice, flush
 * and then add. The mask is turned into a prefix length first, and a failure comes back as text
 * through the error pointer.
 */
#include "sim/lanfollow.h"

#include <QHostAddress>
#include <QProcess>
#include <QStringList>

namespace {

bool runIp(const QStringList& arguments, QString* error) {
    QProcess ip;
    ip.start(QStringLiteral("ip"), arguments);
    // waitForFinished also returns false when ip could not be started or is still running after
    // five seconds.
    if (!ip.waitForFinished(5000) || ip.exitStatus() != QProcess::NormalExit ||
        ip.exitCode() != 0) {
        *error = QStringLiteral("ip %1: %2")
                     .arg(arguments.join(QLatin1Char(' ')),
                          QString::fromLocal8Bit(ip.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

} // namespace

int netmaskLength(const QString& netmask) {
    const QHostAddress mask(netmask);
    if (mask.protocol() != QAbstractSocket::IPv4Protocol)
        return -1;
    const quint32 bits = mask.toIPv4Address();
    int length = 0;
    while (length < 32 && (bits & (0x80000000u >> length)) != 0)
        ++length;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for length 0.
    const quint32 expected = length == 0 ? 0 : ~quint32{0} << (32 - length);
    return bits == expected ? length : -1;
}

bool moveInterfaceAddress(const QString& interface, const QString& address, const QString& netmask,
                          QString* error) {
    // Checked before the flush, so a bad mask leaves the interface's addresses alone.
    const int length = netmaskLength(netmask);
    if (length < 0) {
        *error = QStringLiteral("not a netmask: ") + netmask;
        return false;
    }
    return runIp({QStringLiteral("-4"), QStringLiteral("address"), QStringLiteral("flush"),
                  QStringLiteral("dev"), interface},
                 error) &&
           runIp({QStringLiteral("address"), QStringLiteral("add"),
                  QStringLiteral("%1/%2").arg(address).arg(length), QStringLiteral("dev"),
                  interface},
                 error);
}
