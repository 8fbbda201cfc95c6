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

} // namespace

ProfileWriteResult editProfilePrefs(const QString& profileDir,
                                    const std::function<bool(PrefsJs&)>& edit) {
    const MozillaProfileLock lock(profileDir);
    if (lock.state() == MozillaProfileLock::State::InUse)
        return ProfileWriteResult::ClientRunning;
    if (lock.state() != MozillaProfileLock::State::Held)
        return ProfileWriteResult::Failed;
    const QString path = profileDir + QStringLiteral("/prefs.js");
    QFile current(path);
    const bool existed = current.exists();
    QByteArray old;
    if (existed) {
        if (!current.open(QIODevice::ReadOnly))
            return ProfileWriteResult::Failed;
        old = current.readAll();
        current.close();
    }
    PrefsJs prefs = PrefsJs::parse(old);
    if (!edit(prefs))
        return ProfileWriteResult::BadValue;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions permissions = existed ? current.permissions() : ownerOnly;
    if (existed &&
        !writeAtomically(profileDir + u'/' + QLatin1String(kPrefsBackupName), old, permissions))
        return ProfileWriteResult::Failed;
    if (!writeAtomically(path, prefs.text(), permissions))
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
