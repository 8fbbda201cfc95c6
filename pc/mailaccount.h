#pragma once

#include "pc/mozillaprofiles.h"
#include "pc/profileprefs.h"

#include <QString>

class PrefsJs;

// The five boxes of the wizard's mail page.
struct TMailAccountValues {
    QString incomingServer;
    QString outgoingServer;
    QString emailAddress;
    QString displayName;
    QString pop3UserName;
};

// Adds a POP3 account (port 110, plain, mail taken off the server) with its identity and SMTP
// server (port 25) beside the client's other accounts; a POP3 account for the same incoming
// server (its name compared without regard to case) is updated instead, keeping its secure
// connection and its choice of leaving mail on the server. No password is written: the client
// asks.
// False when a value cannot be written.
bool applyMailAccount(PrefsJs& prefs, const TMailAccountValues& values);

// Writes the account into the mail client's profile (made when it has none).
ProfileWriteResult SetupMailAccount(const QString& incomingServer, const QString& outgoingServer,
                                    const QString& emailAddress, const QString& displayName,
                                    const QString& pop3UserName);
ProfileWriteResult SetupMailAccount(const TMailAccountValues& values, const MozillaPlaces& places);
