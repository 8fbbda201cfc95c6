/*
 * Walks the help picture tree once, making a folder or copying a file for each entry. A failure is
 * remembered while the walk goes on, so one unreadable picture costs only itself.
 */
#include "messages/helpdeskimages.h"

#include "platform/tempdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool copyInto(const QString& source, const QString& target) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return writePrivateFile(target, file.readAll());
}

} // namespace

bool CopyHelpDeskImages(const QString& installDir, const QString& tempDir) {
    const QDir from(installDir + QStringLiteral("HelpDesk/Images"));
    const QString to = tempDir + QStringLiteral("Images");
    // With an empty tempDir the target would be a relative "Images" under the current directory,
    // so it is refused.
    if (!from.exists() || tempDir.isEmpty() || !makePrivateFolder(to))
        return false;
    bool whole = true;
    QDirIterator files(from.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + from.relativeFilePath(source);
        const bool copied =
            files.fileInfo().isDir() ? makePrivateFolder(target) : copyInto(source, target);
        // The copy has already run by here; putting the call after the && would skip every entry
        // that follows a failure.
        whole = whole && copied;
    }
    return whole;
}
