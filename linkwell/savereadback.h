#pragma once

#include "linkwell/savesettings.h"

#include <QStringList>

class RouterSession;

// What a read-back found.
struct SavedSettingsCheck {
    // False when the router left a listing unanswered: then nothing is known.
    bool answered = true;
    // What the router did not keep, in the words of the messages; empty when it kept all.
    QStringList notKept;
};

// Reads back, on a session logged on after the restart, what a save wrote: the router's LAN
// address, both accounts, the DHCP server and the routes.
SavedSettingsCheck checkSavedSettings(RouterSession& session, const SaveSettings& settings);

// How many prompts the buffer holds: each answered command leaves one.
int promptsIn(const QStringList& lines);
