#pragma once

#include <QString>

// The last IPv4 address that `name` resolves to through the system resolver (a dotted address
// stands for itself), in dotted form; empty when it does not resolve.
QString lastIpv4AddressOf(const QString& name);
