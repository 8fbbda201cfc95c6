#pragma once

#include "linkwell/savesettings.h"

#include <QStringList>

class RouterSession;

// Reads back, on a session logged on after the restart, what a save wrote: the router's LAN
// address, both accounts, the DHCP server and the routes. Names what the router did not keep,
// in the words of the messages; empty when it kept all.
QStringList settingsNotKept(RouterSession& session, const SaveSettings& settings);

// How many prompts the buffer holds: each answered command leaves one.
int promptsIn(const QStringList& lines);
