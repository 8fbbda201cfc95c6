#include "app/routewise/copyfoldertree.h"

#include "platform/pacer.h"

#include <QDir>
#include <QFileInfo>

bool CopyFolderTree(const QString& source, const QString& target, Pacer& pacer) {
    bool ok = true;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        pacer.processMessages();
        const QString name = entry.fileName();
        // A link could point back up the tree (endless copies) or out of the kit (/etc): only
        // what really lies in the tree is copied, and only regular files and folders.
        if (entry.isSymLink())
            continue;
        // The entry's own kind decides, not a dot in its name: "v1.2" is a folder, "README" a file.
        if (entry.isDir()) {
            const QString folder = target + name + QLatin1Char('/');
            if (!QDir().mkpath(folder)) {
                ok = false;
                continue;
            }
            ok = CopyFolderTree(entry.filePath() + QLatin1Char('/'), folder, pacer) && ok;
            continue;
        }
        if (!entry.isFile())
            continue;
        const QString copy = target + name;
        if (QFileInfo(copy).exists() || QFileInfo(copy).isSymLink())
            continue;
        ok = QFile::copy(entry.filePath(), copy) && ok;
    }
    return ok;
}

QString folderIgnoringCase(const QString& folder, const QString& name) {
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry + QLatin1Char('/');
    }
    return folder + name + QLatin1Char('/');
}

namespace {

// True when `folder` lies inside `root` once every link on the way is followed.
bool liesInside(const QString& folder, const QString& root) {
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    return !real.isEmpty() && !realRoot.isEmpty() &&
           (real == realRoot || real.startsWith(realRoot + QLatin1Char('/')));
}

} // namespace

bool CopyHelpDeskPictures(const QString& installDir, const QString& tempDir, Pacer& pacer) {
    if (tempDir.isEmpty())
        return false;
    const QString target = tempDir + QStringLiteral("Images/");
    if (!QDir().mkpath(target) ||
        !QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QString helpDesk = folderIgnoringCase(installDir, QStringLiteral("HelpDesk"));
    const QString source = folderIgnoringCase(helpDesk, QStringLiteral("Images"));
    if (!QDir(source).exists() || !liesInside(source, installDir))
        return false;
    return CopyFolderTree(source, target, pacer);
}
