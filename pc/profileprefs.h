#pragma once

#include "pc/mozillaprofiles.h"

#include <functional>

#include <QString>

class PrefsJs;

enum class ProfileWriteResult {
    Written,
    ClientRunning, // the client has the profile open: nothing written
    NotSetUp,      // no profile, and none could be made (the client is not installed)
    BadValue,      // a value cannot be written into prefs.js: nothing written
    UnusableFile,  // prefs.js is no regular file (a FIFO, a device) or far too large: left alone
    UnusableProfileList, // profiles.ini or installs.ini is no regular file or far too large:
                         // no profile looked for or made, nothing written
    Failed,              // the profile's files could not be read or written
};

// Far above any real prefs.js (tens of kilobytes, a few megabytes with many accounts); a
// larger one is not read, and nothing is written.
inline constexpr qint64 kMaxPrefsBytes = 16 * 1024 * 1024;

// The backup of the previous prefs.js, beside it.
inline constexpr char kPrefsBackupName[] = "prefs.js.bak";

// Changes prefs.js of one profile through `edit`, only while no client has the profile open:
// the old file is kept as the backup, and the new one is written beside it and renamed over
// it, so a failure leaves the old file whole. `edit` returns false to write nothing. A prefs.js
// that is not a regular file (a FIFO, a device) or is too large is left alone (UnusableFile),
// as is one that ends inside an open comment (Failed).
ProfileWriteResult editProfilePrefs(const QString& profileDir,
                                    const std::function<bool(PrefsJs&)>& edit);

// The same on the profile the client opens, made first when the client has none. A profile
// list (profiles.ini, installs.ini) that is not a regular file or is too large in any of the
// client's folders stops it (UnusableProfileList): the client itself could not read it either.
ProfileWriteResult editClientPrefs(MozillaClient client, const MozillaPlaces& places,
                                   const std::function<bool(PrefsJs&)>& edit);

// The file that stopped a write into the client's profile (UnusableProfileList, UnusableFile):
// a profile list, else the prefs.js of the profile the client opens; empty when none does. Such
// a refusal leaves the files as they were, so asking after it finds the same file.
QString unusableClientFile(MozillaClient client, const MozillaPlaces& places);

// The pages' words for that file, by its full path where it is found: "Firefox's settings file
// /home/ann/.mozilla/firefox/x.default/prefs.js", else "Firefox's settings file (prefs.js)".
QString unusableClientFileWords(MozillaClient client, ProfileWriteResult result);
