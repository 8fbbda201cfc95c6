#include "pc/profileprefs.h"

#include "pc/prefsjs.h"
#include "platform/mozillaprofilelock.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool writeAtomically(const QString& path, const QByteArray& text,
                     QFileDevice::Permissions permissions) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(permissions);
    file.write(text);
    return file.commit();
}

struct CurrentPrefs {
    bool readable = true;
    bool existed = false;
    QByteArray text;
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
};

CurrentPrefs readCurrent(const QString& path) {
    CurrentPrefs current;
    QFile file(path);
    current.existed = file.exists();
    if (!current.existed)
        return current;
    current.readable = file.open(QIODevice::ReadOnly);
    current.text = file.readAll();
    current.permissions = file.permissions();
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
    if (!current.readable)
        return ProfileWriteResult::Failed;
    PrefsJs prefs = PrefsJs::parse(current.text);
    if (!edit(prefs))
        return ProfileWriteResult::BadValue;
    const QString backup = profileDir + u'/' + QLatin1String(kPrefsBackupName);
    if (current.existed && !writeAtomically(backup, current.text, current.permissions))
        return ProfileWriteResult::Failed;
    if (!writeAtomically(path, prefs.text(), current.permissions))
        return ProfileWriteResult::Failed;
    return ProfileWriteResult::Written;
}

ProfileWriteResult editClientPrefs(MozillaClient client, const MozillaPlaces& places,
                                   const std::function<bool(PrefsJs&)>& edit) {
    QString profile = findMozillaProfile(client, places);
    if (profile.isEmpty())
        profile = createMozillaProfile(client, places);
    if (profile.isEmpty())
        return ProfileWriteResult::NotSetUp;
    return editProfilePrefs(profile, edit);
}
