#pragma once

#include <QString>

// What the user is told of the router when a save stops half-way.

// The router holds the new settings unsaved at `newAddress` until it restarts.
QString unsavedRouterNote(const QString& newAddress);
// The adapter could not be given its address in the new range; `why` is the system's reason.
QString adapterNotSetNote(const QString& adapter, const QString& newAddress, const QString& why);
// The router saved and restarted but has not answered at `newAddress`.
QString savedButSilentNote(const QString& newAddress, bool adapterReleased);
