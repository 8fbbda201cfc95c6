#include "platform/discmedium.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// sysfs' "removable" of the device's disk: a partition's is its parent's.
bool kernelSaysRemovable(const QString& device) {
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    QString node = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return false;
    if (QFileInfo::exists(node + QStringLiteral("/partition")))
        node = QFileInfo(node).path();
    QFile removable(node + QStringLiteral("/removable"));
    return removable.open(QIODevice::ReadOnly) && removable.read(1) == "1";
}

} // namespace

MountFacts MountFactsOf(const QString& folder) {
    const QStorageInfo storage(folder);
    MountFacts facts;
    facts.rootPath = storage.rootPath();
    facts.fileSystemType = QString::fromLatin1(storage.fileSystemType());
    facts.removableDevice = kernelSaysRemovable(QString::fromLocal8Bit(storage.device()));
    return facts;
}

bool IsRemovableMedium(const MountFacts& facts) {
    if (facts.fileSystemType == QLatin1String("iso9660") ||
        facts.fileSystemType == QLatin1String("udf"))
        return true;
    if (facts.removableDevice)
        return true;
    for (const char* place : {"/media/", "/run/media/"}) {
        if (facts.rootPath.startsWith(QLatin1String(place)))
            return true;
    }
    return false;
}

QString DiscFolderFor(const QString& folder, const MountFacts& facts) {
    if (IsRemovableMedium(facts) && !facts.rootPath.isEmpty())
        return facts.rootPath;
    return QDir::cleanPath(QDir(folder).absolutePath());
}

QString DiscFolderOf(const QString& folder) {
    return DiscFolderFor(folder, MountFactsOf(folder));
}
