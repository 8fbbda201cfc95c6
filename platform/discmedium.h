#pragma once

#include <QString>

// What the system says about the file system that holds a folder.
struct MountFacts {
    QString rootPath;             // its mount point
    QString fileSystemType;       // "iso9660", "ext4", ...
    bool removableDevice = false; // the kernel marks its block device removable
};

MountFacts MountFactsOf(const QString& folder);

// A disc, a stick or other medium that is put in and taken out: a disc's file system, a device
// the kernel marks removable, or a mount below the desktop's places for such media.
bool IsRemovableMedium(const MountFacts& facts);

// The "drive" of a kit that `folder` holds: the mount point of a removable medium; for a kit
// that lies on the PC's own disks (an installed kit), the kit's folder itself.
QString DiscFolderFor(const QString& folder, const MountFacts& facts);

// The same for the real folder.
QString DiscFolderOf(const QString& folder);
