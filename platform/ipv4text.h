#pragma once

#include <optional>

#include <QString>

// IPv4 addresses between their dotted text and their number (host byte order), without the
// network library.
QString ipv4Text(quint32 address);
// The number of a dotted-quad address; nothing for anything else (an IPv6 address, a name).
std::optional<quint32> ipv4Number(const QString& text);
