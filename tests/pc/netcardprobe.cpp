// Prints the adapter table as the fallback backend reads it in this network namespace.
// The namespace test runs it under "ip netns exec", where sysfs shows that namespace.

#include "pc/networkcards.h"
#include "platform/sysfsnetworkbackend.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    SysfsNetworkBackend::Options options;
    // Drops the program's own name, so only the options are searched.
    const QStringList args = app.arguments().mid(1);
    options.includeVirtual = args.contains(QStringLiteral("--virtual"));
    const qsizetype resolv = args.indexOf(QStringLiteral("--resolv"));
    // A --resolv with no path after it is ignored, and the default resolver file stays in use.
    if (resolv >= 0 && resolv + 1 < args.size())
        options.resolverConfig = args[resolv + 1];
    SysfsNetworkBackend backend(options);
    const QStringList cards = ListNetworkCards(backend);
    NetworkCardTable table;
    // The table is built from the same list that is printed first, so both describe one reading of
    // the cards.
    BuildNetworkCardTable(backend, cards, table);

    QTextStream out(stdout);
    // Plain key=value lines for the calling test to parse. Without any card the whole output is
    // "cards="; otherwise a card= line opens the block of each card.
    out << "cards=" << cards.join(QLatin1Char('|')) << '\n';
    for (const TNetworkCardInfo& card : table) {
        out << "card=" << card.Description << '\n'
            << "ConnectionName=" << card.ConnectionName << '\n'
            << "ConnectionStatus=" << card.ConnectionStatus << '\n'
            << "IPAddress=" << card.IPAddress << '\n'
            << "DHCPEnabled=" << (card.DHCPEnabled ? "true" : "false") << '\n'
            << "DHCPServer=" << card.DHCPServer << '\n'
            << "MACAddress=" << card.MACAddress << '\n'
            << "DNSServer1=" << card.DNSServer1 << '\n'
            << "DNSServer2=" << card.DNSServer2 << '\n'
            << "DefaultGateway=" << card.DefaultGateway << '\n'
            << "ConfigurationFound=" << (card.ConfigurationFound ? "true" : "false") << '\n';
    }
    // Finding no cards is not an error here, so the caller has to judge by the output.
    return 0;
}
