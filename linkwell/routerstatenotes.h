#pragma once

#include <QString>
#include <QStringList>

// What the user is told of the router when a save does not end as it should.

// How the logons at the router's new address ended.
enum class NewAddressLogon { Accepted, Refused, Unanswered, Unreachable, Cancelled };

// The save stopped before "system config save": the router holds the new settings unsaved.
// With `cardReleased` a card of this PC was moved and is back on automatic addressing; without
// it no card of this PC was moved.
QString unsavedRouterNote(const QString& newAddress, NewAddressLogon why, bool cardReleased);
// The adapter could not be given its address in the new range; `why` is the system's reason.
QString adapterNotSetNote(const QString& adapter, const QString& newAddress, const QString& why);

// Why a save that went out was not seen kept.
enum class SaveUnconfirmed {
    // No prompt followed "system config save".
    SaveUnanswered,
    // No logon at the new address after the restart.
    NotBack,
    // Back after the restart, but it stopped answering before its settings were read.
    ReadBackUnanswered,
    // Back after the restart, but without some of the settings.
    NotKept,
};
// `notKept` names what the router came back without (for NotKept).
QString unconfirmedSaveNote(const QString& newAddress, SaveUnconfirmed why,
                            const QStringList& notKept, bool cardReleased, bool noCardMoved);
// What the user reads once the router is seen to hold the new settings after its restart.
QString savedNote(bool dhcpToBeDisabled, bool noCardMoved);
