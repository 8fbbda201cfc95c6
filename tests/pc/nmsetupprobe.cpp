// Runs one adapter set-up operation against the NetworkManager on the bus at argv[1] and prints
// its result and the system's words: the refusal test runs it as a user without rights.
//     nmsetupprobe BUS DESCRIPTION enable|dhcp

#include "pc/networksetup.h"
#include "platform/networkmanagerbackend.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    NetworkManagerBackend backend(QDBusConnection::connectToBus(args[1], QStringLiteral("probe")),
                                  NetworkManagerBackend::Options{true});
    const int result =
        args[3] == QLatin1String("enable")
            ? EnableNetworkCard(backend, args[2])
            : SetNetworkCardAddress(backend, QStringLiteral("DHCP"), {}, {}, args[2]);
    QTextStream(stdout) << "result=" << result << '\n'
                        << "failure=" << backend.lastChangeFailure() << '\n';
    return 0;
}
