#include "platform/dhcplease.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(1024 * 1024));
}

QStringList splitList(const QString& text, const QString& separators) {
    return text.split(QRegularExpression(QStringLiteral("[") + separators + QStringLiteral("]")),
                      Qt::SkipEmptyParts);
}

} // namespace

DhcpLease parseNetworkdLease(const QString& text) {
    DhcpLease lease;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("ADDRESS"))
            lease.found = true;
        else if (key == QLatin1String("SERVER_ADDRESS"))
            lease.server = value;
        else if (key == QLatin1String("DNS"))
            lease.dnsServers = splitList(value, QStringLiteral(" "));
    }
    return lease;
}

DhcpLease parseDhclientLeases(const QString& text, const QString& interfaceName) {
    // Leases are appended; the last block for the interface is the one in force.
    static const QRegularExpression blocks(QStringLiteral("lease\\s*\\{([^}]*)\\}"));
    static const QRegularExpression server(
        QStringLiteral("option\\s+dhcp-server-identifier\\s+([0-9.]+)\\s*;"));
    static const QRegularExpression dns(
        QStringLiteral("option\\s+domain-name-servers\\s+([0-9., ]+)\\s*;"));
    const QString interfaceLine = QStringLiteral("interface \"") + interfaceName + QLatin1Char('"');
    DhcpLease lease;
    auto it = blocks.globalMatch(text);
    while (it.hasNext()) {
        const QString block = it.next().captured(1);
        if (!block.contains(interfaceLine))
            continue;
        lease = DhcpLease{};
        lease.found = true;
        lease.server = server.match(block).captured(1);
        lease.dnsServers = splitList(dns.match(block).captured(1), QStringLiteral(", "));
    }
    return lease;
}

DhcpLease readDhcpLease(int interfaceIndex, const QString& interfaceName) {
    const DhcpLease networkd = parseNetworkdLease(
        readText(QStringLiteral("/run/systemd/netif/leases/") + QString::number(interfaceIndex)));
    if (networkd.found)
        return networkd;
    for (const QString& path :
         {QStringLiteral("/var/lib/dhcp/dhclient.") + interfaceName + QStringLiteral(".leases"),
          QStringLiteral("/var/lib/dhcp/dhclient.leases")}) {
        const DhcpLease lease = parseDhclientLeases(readText(path), interfaceName);
        if (lease.found)
            return lease;
    }
    return {};
}
