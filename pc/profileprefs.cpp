/*
 * Rewrites the prefs.js of a Mozilla profile and finds which file blocks such a rewrite.
 * editClientPrefs picks or makes the profile and hands it to editProfilePrefs, which locks, reads,
 * parses, edits, backs up and replaces, in that order. unusableClientFile repeats the same checks
 * without writing, so that the refusal can be put into words.
 */
#include "pc/profileprefs.h"

#include "pc/prefsjs.h"
#include "platform/mozillaprofilelock.h"
#include "platform/profilefiles.h"

namespace {

struct CurrentPrefs {
    bool usable = true; // a regular file of a sane size, or none
    bool readable = true;
    bool existed = false;
    QByteArray text;
    uint mode = 0600;
};

CurrentPrefs readCurrent(const QString& path) {
    const ProfileFileContents file = readProfileFile(path, kMaxPrefsBytes);
    CurrentPrefs current;
    current.existed = file.result != ProfileFileRead::Missing;
    current.usable =
        file.result != ProfileFileRead::NotRegular && file.result != ProfileFileRead::TooLarge;
    // A missing file counts as readable with empty text, so a new profile gets its first prefs.js
    // through the same path, with mode 0600.
    current.readable = file.result == ProfileFileRead::Read || !current.existed;
    current.text = file.bytes;
    if (file.result == ProfileFileRead::Read)
        current.mode = file.mode;
    return current;
}

QString prefsOf(const QString& profileDir) {
    return profileDir + QStringLiteral("/prefs.js");
}

} // namespace

ProfileWriteResult editProfilePrefs(const QString& profileDir,
                                    const std::function<bool(PrefsJs&)>& edit) {
    // The lock object lives until the function returns, so the read, the edit and both
    // replacements happen within its scope.
    const MozillaProfileLock lock(profileDir);
    if (lock.state() == MozillaProfileLock::State::InUse)
        return ProfileWriteResult::ClientRunning;
    if (lock.state() != MozillaProfileLock::State::Held)
        return ProfileWriteResult::Failed;
    const QString path = prefsOf(profileDir);
    const CurrentPrefs current = readCurrent(path);
    if (!current.usable)
        return ProfileWriteResult::UnusableFile;
    if (!current.readable)
        return ProfileWriteResult::Failed;
    PrefsJs prefs = PrefsJs::parse(current.text);
    if (!prefs.endsInCode())
        return ProfileWriteResult::Failed;
    if (!edit(prefs))
        return ProfileWriteResult::BadValue;
    // Both files are new ones renamed into place, so a link planted at either name is
    // replaced and whatever it points to stays as it was.
    const QString backup = profileDir + u'/' + QLatin1String(kPrefsBackupName);
    // The backup comes first: if it fails, prefs.js has not been touched. It gets the bytes as
    // read, not the parsed and rewritten text.
    if (current.existed && !replaceProfileFile(backup, current.text, current.mode))
        return ProfileWriteResult::Failed;
    if (!replaceProfileFile(path, prefs.text(), current.mode))
        return ProfileWriteResult::Failed;
    return ProfileWriteResult::Written;
}

ProfileWriteResult editClientPrefs(MozillaClient client, const MozillaPlaces& places,
                                   const std::function<bool(PrefsJs&)>& edit) {
    // Asked before any search, so that a list that cannot be read is not taken for a client
    // without profiles and a new profile made.
    if (!unusableProfileList(client, places).isEmpty())
        return ProfileWriteResult::UnusableProfileList;
    QString profile = findMozillaProfile(client, places);
    if (profile.isEmpty())
        profile = createMozillaProfile(client, places);
    if (profile.isEmpty())
        return ProfileWriteResult::NotSetUp;
    return editProfilePrefs(profile, edit);
}

QString unusableClientFile(MozillaClient client, const MozillaPlaces& places) {
    const QString list = unusableProfileList(client, places);
    if (!list.isEmpty())
        return list;
    const QString profile = findMozillaProfile(client, places);
    // A missing prefs.js is usable too, so it is not reported as the obstacle.
    if (profile.isEmpty() || readCurrent(prefsOf(profile)).usable)
        return {};
    return prefsOf(profile);
}

QString unusableClientFileWords(MozillaClient client, ProfileWriteResult result) {
    const QString name = client == MozillaClient::Browser ? QStringLiteral("Firefox")
                                                          : QStringLiteral("Thunderbird");
    const bool list = result == ProfileWriteResult::UnusableProfileList;
    const QString what =
        list ? QStringLiteral("%1's list of profiles %2") : QStringLiteral("%1's settings file %2");
    QString file = unusableClientFile(client, MozillaPlaces::fromEnvironment(client));
    if (file.isEmpty())
        file =
            list ? QStringLiteral("(profiles.ini or installs.ini)") : QStringLiteral("(prefs.js)");
    // The two-argument form fills both places in one pass, so a path that itself contains %1 is
    // left as it is.
    return what.arg(name, file);
}
