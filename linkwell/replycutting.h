#pragma once

#include <QString>

// The column cutting of the router's table rows, as the readers of its listings do it.

// `text` after the first `mark`, or all of it when it holds none.
QString afterFirst(const QString& text, QChar mark);
// `text` up to its first blank, or all of it.
QString beforeFirstBlank(const QString& text);
// From the first blank on, deletes as many characters as that blank's 1-based position.
QString dropLeadingColumnBlank(const QString& text);

// The last octets of the DHCP range row " 1  |  10.0.0.100  |    10.0.0.199".
struct DhcpRangeRow {
    QString start;
    QString end;
};
DhcpRangeRow cutDhcpRangeRow(const QString& row);

// Destination and netmask of a route row "  1 | linkwell0 | 10.20.0.0 | 255.255.0.0 | ...".
struct RouteRow {
    QString destination;
    QString netmask;
};
RouteRow cutRouteRow(const QString& row);
