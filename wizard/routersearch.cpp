#include "wizard/routersearch.h"

#include "router/routeraddress.h"

namespace {

constexpr qint32 kConnected = 2;

bool leadsToRouter(const TNetworkCardInfo& card, const QString& routerIp, const QString& range) {
    const bool inRange = card.IPAddress.contains(range);
    if (inRange && card.DHCPServer == routerIp)
        return true;
    if (inRange && (card.DNSServer1 == routerIp || card.DNSServer2 == routerIp))
        return true;
    return card.DefaultGateway == routerIp;
}

bool suitsAsDefault(const TNetworkCardInfo& card) {
    return card.ConnectionStatus == kConnected || card.DHCPEnabled ||
           card.ConnectionName.contains(QStringLiteral("local area connection"));
}

} // namespace

int FindRouterCard(const NetworkCardTable& table, const RouterAddress& routerIp,
                   const QString& routerIpRange) {
    // An address may carry ":port"; the adapters know the router by its host alone.
    const QString host = routerIp.hostOrText();
    for (int i = 0; i < table.size(); ++i) {
        if (leadsToRouter(table.at(i), host, routerIpRange))
            return i;
    }
    return -1;
}

DefaultCardChoice ChooseDefaultCard(const NetworkCardTable& table) {
    DefaultCardChoice choice;
    if (table.size() < 2) {
        choice.index = table.isEmpty() ? -1 : 0;
        return choice;
    }
    for (int i = 0; i < table.size(); ++i) {
        if (suitsAsDefault(table.at(i))) {
            choice.index = i;
            return choice;
        }
        choice.labelsNotAvailable = true;
    }
    return choice;
}

QStringList NetworkCardInfoLines(const QString& routerName, const QString& routerIp,
                                 const QString& routerIpRange) {
    return {
        QStringLiteral("This is where we configure your network card to work with the ") +
            routerName + QStringLiteral(" modem."),
        QStringLiteral("We\u2019ve already pre-selected the most suitable network connection and "
                       "recommend that you do not select another unless you are absolutely "
                       "certain that another network interface should be used."),
        QStringLiteral("Click on the 'Setup network card' button. This action will set the "
                       "connection to obtain it's IP address from the ") +
            routerName + QStringLiteral("."),
        QString(),
        QStringLiteral("Advanced Users: The ") + routerName +
            QStringLiteral(" has a default IP address of ") + routerIp +
            QStringLiteral(". If you do not wish to use the DHCP auto configuration, "),
        QStringLiteral("please set your network connection's IP address to within the correct "
                       "range (i.e.: ") +
            routerIpRange +
            QStringLiteral(".x) and use the router's IP address as your Default Gateway and DNS."),
        QStringLiteral("It is necessary either to perform the auto configuration action or to "
                       "set your PC to within the correct IP range for this wizard to complete "
                       "successfully."),
    };
}
