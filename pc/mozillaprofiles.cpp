#include "pc/mozillaprofiles.h"

#include "platform/profilefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>

namespace {

using IniSection = QMap<QString, QString>;

struct IniSectionEntry {
    QString name;
    IniSection values;
};

// Far above a real profiles.ini or installs.ini (a few hundred bytes per profile).
constexpr qint64 kMaxIniBytes = 1024 * 1024;

// The clients' own INI dialect: [Section], Key=Value, names compared exactly. A file that is
// not a regular one (a FIFO, a device) or is far too large reads as empty.
QList<IniSectionEntry> readIni(const QString& path) {
    QList<IniSectionEntry> sections;
    const ProfileFileContents file = readProfileFile(path, kMaxIniBytes);
    if (file.result != ProfileFileRead::Read)
        return sections;
    const QList<QByteArray> lines = file.bytes.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections.append({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (sections.isEmpty() || eq <= 0 || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        sections.last().values.insert(line.left(eq), line.mid(eq + 1));
    }
    return sections;
}

QString profileFolder(const QString& root, const QString& path, bool relative) {
    if (path.isEmpty())
        return {};
    return QDir::cleanPath(relative ? root + u'/' + path : path);
}

QString appFolderName(MozillaClient client) {
    return client == MozillaClient::MailClient ? QStringLiteral("thunderbird")
                                               : QStringLiteral("firefox");
}

// The packaged client keeps its older folder while it exists, else an XDG one that exists;
// on a fresh home the mail client starts the older one and the browser the XDG one.
QString nativeRoot(MozillaClient client, const MozillaPlaces& places) {
    const bool mail = client == MozillaClient::MailClient;
    const QString legacy = places.home + (mail ? QStringLiteral("/.thunderbird")
                                               : QStringLiteral("/.mozilla/firefox"));
    const QString xdg = places.xdgConfigHome + (mail ? QStringLiteral("/thunderbird")
                                                     : QStringLiteral("/mozilla/firefox"));
    if (QFileInfo(legacy).isDir())
        return legacy;
    if (QFileInfo(xdg).isDir())
        return xdg;
    return mail ? legacy : xdg;
}

QDateTime lastUse(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/prefs.js")).lastModified();
}

QString lastUsed(const QStringList& folders) {
    QString best;
    for (const QString& folder : folders) {
        if (best.isEmpty() || lastUse(folder) > lastUse(best))
            best = folder;
    }
    return best;
}

struct ProfilesIni {
    QStringList installDefaults;
    QString markedDefault;
    QStringList all;
};

void addIfFolder(QStringList& list, const QString& folder) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !list.contains(folder))
        list.append(folder);
}

ProfilesIni readProfiles(const QString& root) {
    ProfilesIni ini;
    QMap<QString, bool> relativeByPath;
    const QList<IniSectionEntry> profiles = readIni(root + QStringLiteral("/profiles.ini"));
    for (const IniSectionEntry& s : profiles) {
        if (!s.name.startsWith(QStringLiteral("Profile")))
            continue;
        const QString path = s.values.value(QStringLiteral("Path"));
        const bool relative = s.values.value(QStringLiteral("IsRelative")) != u"0";
        relativeByPath.insert(path, relative);
        const QString folder = profileFolder(root, path, relative);
        addIfFolder(ini.all, folder);
        if (s.values.value(QStringLiteral("Default")) == u"1" && ini.all.contains(folder))
            ini.markedDefault = folder;
    }
    // An install's section in profiles.ini wins over the same install in installs.ini.
    QMap<QString, QString> installs;
    for (const IniSectionEntry& s : readIni(root + QStringLiteral("/installs.ini")))
        installs.insert(s.name, s.values.value(QStringLiteral("Default")));
    for (const IniSectionEntry& s : profiles) {
        if (s.name.startsWith(QStringLiteral("Install")))
            installs.insert(s.name.mid(7), s.values.value(QStringLiteral("Default")));
    }
    for (const QString& path : std::as_const(installs)) {
        const bool relative = relativeByPath.value(path, !QDir::isAbsolutePath(path));
        addIfFolder(ini.installDefaults, profileFolder(root, path, relative));
    }
    return ini;
}

QString profileOf(const ProfilesIni& ini) {
    if (!ini.installDefaults.isEmpty())
        return lastUsed(ini.installDefaults);
    if (!ini.markedDefault.isEmpty())
        return ini.markedDefault;
    return lastUsed(ini.all);
}

bool writeText(const QString& path, const QByteArray& text) {
    return replaceProfileFile(path, text, 0644);
}

QString randomSalt() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString salt;
    for (int i = 0; i < 8; ++i)
        salt += QChar::fromLatin1(letters[QRandomGenerator::global()->bounded(36)]);
    return salt;
}

QString installedClient(const MozillaPlaces& places) {
    for (const QString& dir : places.installDirs) {
        if (QFileInfo(dir + QStringLiteral("/application.ini")).isFile())
            return dir;
    }
    return {};
}

} // namespace

MozillaPlaces MozillaPlaces::fromEnvironment(MozillaClient client) {
    MozillaPlaces places;
    places.home = QDir::homePath();
    places.xdgConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (places.xdgConfigHome.isEmpty() || !QDir::isAbsolutePath(places.xdgConfigHome))
        places.xdgConfigHome = places.home + QStringLiteral("/.config");
    const QString name = appFolderName(client);
    if (client == MozillaClient::Browser)
        places.installDirs << QStringLiteral("/usr/lib/firefox-esr")
                           << QStringLiteral("/usr/lib64/firefox-esr");
    places.installDirs << QStringLiteral("/usr/lib/") + name << QStringLiteral("/usr/lib64/") + name
                       << QStringLiteral("/opt/") + name;
    return places;
}

QStringList mozillaProfileRoots(MozillaClient client, const MozillaPlaces& places) {
    const QString& h = places.home;
    if (client == MozillaClient::MailClient)
        return {nativeRoot(client, places),
                h + QStringLiteral("/snap/thunderbird/common/.thunderbird"),
                h + QStringLiteral("/.var/app/org.mozilla.Thunderbird/.thunderbird"),
                h + QStringLiteral("/.var/app/org.mozilla.Thunderbird/config/thunderbird"),
                h + QStringLiteral("/.var/app/org.mozilla.thunderbird/.thunderbird")};
    return {nativeRoot(client, places), h + QStringLiteral("/snap/firefox/common/.mozilla/firefox"),
            h + QStringLiteral("/.var/app/org.mozilla.firefox/.mozilla/firefox"),
            h + QStringLiteral("/.var/app/org.mozilla.firefox/config/mozilla/firefox")};
}

QString unusableProfileList(MozillaClient client, const MozillaPlaces& places) {
    for (const QString& root : mozillaProfileRoots(client, places)) {
        for (const char* name : {"/profiles.ini", "/installs.ini"}) {
            const QString path = root + QLatin1String(name);
            const ProfileFileRead read = readProfileFile(path, kMaxIniBytes).result;
            if (read == ProfileFileRead::NotRegular || read == ProfileFileRead::TooLarge)
                return path;
        }
    }
    return {};
}

QString findMozillaProfile(MozillaClient client, const MozillaPlaces& places) {
    for (const QString& root : mozillaProfileRoots(client, places)) {
        const QString profile = profileOf(readProfiles(root));
        if (!profile.isEmpty())
            return profile;
    }
    return {};
}

QString createMozillaProfile(MozillaClient client, const MozillaPlaces& places) {
    const QString install = installedClient(places);
    const QString root = nativeRoot(client, places);
    if (install.isEmpty() || QFileInfo::exists(root + QStringLiteral("/profiles.ini")))
        return {};
    const QString path = randomSalt() + QStringLiteral(".default");
    const QString folder = root + u'/' + path;
    // New folders are private from the start; one that is already there (perhaps shared
    // through a link) keeps its mode.
    if (!makeProfileFolder(folder))
        return {};
    // Without this mark today's clients pass over a Default=1 profile and make their own.
    const QByteArray compatibility =
        "[Compatibility]\nLastPlatformDir=" + QFile::encodeName(install) +
        "\nLastAppDir=" + QFile::encodeName(install) + "\n";
    const QByteArray profiles = "[General]\nStartWithLastProfile=1\nVersion=2\n\n[Profile0]\n"
                                "Name=default\nIsRelative=1\nPath=" +
                                path.toUtf8() + "\nDefault=1\n";
    if (!writeText(folder + QStringLiteral("/compatibility.ini"), compatibility) ||
        !writeText(root + QStringLiteral("/profiles.ini"), profiles))
        return {};
    return folder;
}
