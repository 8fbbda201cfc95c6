#pragma once

#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// A copy of the demo kit in a folder of its own, which a test may change: the install folder
// and working folder of one run, with a registry base folder beside it.
class KitFixture {
public:
    KitFixture() {
        copyTree(sourcePath(QStringLiteral("kit/demo")), kitPath());
        QDir().mkpath(registryPath());
    }

    bool isValid() const { return m_dir.isValid(); }
    QString kitPath() const { return m_dir.path() + QStringLiteral("/kit"); }
    QString registryPath() const { return m_dir.path() + QStringLiteral("/Quorra"); }
    QString path(const QString& relative) const { return kitPath() + u'/' + relative; }

    // Replaces `key=...` in setup.ini, or adds the line at the top of [MAIN].
    void setIni(const QString& key, const QString& value) {
        QFile file(path(QStringLiteral("setup.ini")));
        file.open(QIODevice::ReadOnly);
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        const QRegularExpression line(QStringLiteral("(?m)^") + QRegularExpression::escape(key) +
                                      QStringLiteral("=.*$"));
        const QString replacement = key + u'=' + value;
        if (text.contains(line))
            text.replace(line, replacement);
        else
            text.replace(QStringLiteral("[MAIN]\n"),
                         QStringLiteral("[MAIN]\n") + replacement + u'\n');
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }

    // Replaces `key=...` within [section] only.
    void setIniIn(const QString& section, const QString& key, const QString& value) {
        QFile file(path(QStringLiteral("setup.ini")));
        file.open(QIODevice::ReadOnly);
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        file.close();
        bool inSection = false;
        for (QString& line : lines) {
            if (line.startsWith(u'['))
                inSection = line.trimmed().compare(u'[' + section + u']', Qt::CaseInsensitive) == 0;
            else if (inSection && line.startsWith(key + u'='))
                line = key + u'=' + value;
        }
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(lines.join(u'\n').toUtf8());
    }

    void remove(const QString& relative) { QFile::remove(path(relative)); }

    void write(const QString& relative, const QByteArray& contents) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
    }

private:
    static void copyTree(const QString& from, const QString& to) {
        QDir().mkpath(to);
        const QFileInfoList entries =
            QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QFileInfo& entry : entries) {
            const QString target = to + u'/' + entry.fileName();
            if (entry.isDir())
                copyTree(entry.filePath(), target);
            else
                copyFile(entry.filePath(), target);
        }
    }

    // QFile::copy syncs every file to disk: some 120 syncs per fixture, seconds on a busy
    // machine, for a folder that goes when the test ends.
    static void copyFile(const QString& from, const QString& to) {
        QFile source(from);
        QFile target(to);
        if (source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly))
            target.write(source.readAll());
        target.setPermissions(source.permissions());
    }

    QTemporaryDir m_dir;
};
