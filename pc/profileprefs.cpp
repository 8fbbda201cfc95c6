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
    current.readable = file.result == ProfileFileRead::Read || !current.existed;
    current.text = file.bytes;
    if (file.result == ProfileFileRead::Read)
        current.mode = file.mode;
    return current;
}

} // namespace

ProfileWriteResult editProfilePrefs(const QString& profileDir,
                                    const std::function<bool(PrefsJs&)>& edit) {
    const MozillaProfileLock lock(profileDir);
    if (lock.state() == MozillaProfileLock::State::InUse)
        return ProfileWriteResult::ClientRunning;
    if (lock.state() != MozillaProfileLock::State::Held)
        return ProfileWriteResult::Failed;
    const QString path = profileDir + QStringLiteral("/prefs.js");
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
    if (current.existed && !replaceProfileFile(backup, current.text, current.mode))
        return ProfileWriteResult::Failed;
    if (!replaceProfileFile(path, prefs.text(), current.mode))
        return ProfileWriteResult::Failed;
    return ProfileWriteResult::Written;
}

ProfileWriteResult editClientPrefs(MozillaClient client, const MozillaPlaces& places,
                                   const std::function<bool(PrefsJs&)>& edit) {
    if (mozillaProfileListUnusable(client, places))
        return ProfileWriteResult::UnusableProfileList;
    QString profile = findMozillaProfile(client, places);
    if (profile.isEmpty())
        profile = createMozillaProfile(client, places);
    if (profile.isEmpty())
        return ProfileWriteResult::NotSetUp;
    return editProfilePrefs(profile, edit);
}
