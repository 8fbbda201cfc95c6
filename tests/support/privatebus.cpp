/*
 * The daemon prints its address as one line on standard output; --nofork keeps it the very process
 * that `bus` controls.
 */
#include "tests/support/privatebus.h"

#include <QProcess>

QString startPrivateBus(QProcess& bus) {
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(5000) || !bus.waitForReadyRead(5000))
        return {};
    return QString::fromUtf8(bus.readLine()).trimmed();
}
