#pragma once

#include <QString>
#include <QStringList>

// The IPv4 name servers of a resolv.conf, in file order. When the file only names the local
// systemd-resolved stub, the servers behind the stub are read instead.
QStringList readResolverNameservers(const QString& path = QStringLiteral("/etc/resolv.conf"));

// The nameserver lines of resolv.conf text, IPv4 only.
QStringList parseResolverNameservers(const QString& text);
