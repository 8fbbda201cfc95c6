#pragma once

#include <QString>
#include <QStringList>

struct WirelessChanges;

// The options of "wireless set"; returns the error, empty when they are usable.
QString parseWirelessOptions(const QStringList& options, WirelessChanges& changes);
