#pragma once

#include <memory>
#include <optional>

#include <QString>

// The running system's release, as /etc/os-release names it.
struct OperatingSystemFacts {
    QString versionId;    // VERSION_ID: "12", "24.04"; empty when the file does not say
    QString prettyName;   // PRETTY_NAME: "Debian GNU/Linux 12 (bookworm)"
    QString pointRelease; // "12.11", "24.04.1"; empty where the release has none
};

// What the PC qualification asks of the machine. Reading only.
class SystemFacts {
public:
    virtual ~SystemFacts() = default;

    virtual OperatingSystemFacts operatingSystem() = 0;
    // Total physical memory in bytes.
    virtual quint64 totalMemoryBytes() = 0;
    // Bytes an ordinary user may still write on the filesystem that holds the home folder
    // (available blocks, not free blocks); none when it cannot be read.
    virtual std::optional<quint64> homeAvailableBytes() = 0;
    // The kernel knows a CD/DVD drive.
    virtual bool hasOpticalDrive() = 0;
    // The processor's cycle counter now (platform/cpucounter.h).
    virtual quint64 readCpuCounter() = 0;
};

// os-release text (and /etc/debian_version's, where there is one) as facts. The point release
// comes from VERSION ("24.04.1 LTS") or else from the Debian version file ("12.11"), and only
// when it extends VERSION_ID.
OperatingSystemFacts parseOsRelease(const QString& osRelease, const QString& debianVersion = {});

// The real facts: /etc/os-release, sysinfo(), statvfs of the home folder, /sys/block/sr*,
// the processor's cycle counter.
std::unique_ptr<SystemFacts> makeSystemFacts();
