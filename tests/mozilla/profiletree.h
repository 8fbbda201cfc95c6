#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// A profile tree in a test home: path (relative to the home) -> file contents; a path ending
// in "/" is a folder.
using ProfileTree = QMap<QString, QString>;

inline bool writeProfileTree(const QString& home, const ProfileTree& tree) {
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = home + u'/' + it.key();
        if (it.key().endsWith(u'/')) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(it.value().toUtf8());
    }
    return true;
}

inline QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a profile's prefs.js look used `secondsAgo` ago.
inline bool touchPrefs(const QString& profile, int secondsAgo) {
    QFile file(profile + QStringLiteral("/prefs.js"));
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                            QFileDevice::FileModificationTime);
}
