#pragma once

#include <QString>
#include <QStringList>

// The PC's own mail client and web browser, whose settings live in a profile folder.
enum class MozillaClient { MailClient, Browser };

// Where the user's files are: the home folder and the XDG configuration folder.
struct MozillaPlaces {
    QString home;
    QString xdgConfigHome;
    // Folders where the client may be installed; a created profile is marked as last used
    // by the first one that exists, which is what makes the client take it.
    QStringList installDirs;

    static MozillaPlaces fromEnvironment(MozillaClient client);
};

// The folders that hold a profiles.ini, in the order they are tried: the one the packaged
// client uses (its older folder when that exists, else its XDG folder), then snap and
// flatpak.
QStringList mozillaProfileRoots(MozillaClient client, const MozillaPlaces& places);

// The profile the client opens when started without choosing one: the one its [Install...]
// section (profiles.ini or installs.ini) names, else the Default=1 profile, else the only
// one; among several candidates the one used last. Empty when the client has no profile.
QString findMozillaProfile(MozillaClient client, const MozillaPlaces& places);

// The first profiles.ini or installs.ini of the client's folders that is there but cannot be
// taken as one: not a regular file (a FIFO, a device, a folder) or far larger than any real
// one. Empty when there is none.
QString unusableProfileList(MozillaClient client, const MozillaPlaces& places);

// Makes a first profile in the packaged client's folder, registered as its default and marked
// as used by the installed client, so the client opens it instead of making its own.
// Empty when no client is installed or the folder cannot be made.
QString createMozillaProfile(MozillaClient client, const MozillaPlaces& places);
