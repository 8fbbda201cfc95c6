/*
 * Reads the system's release, memory, free space, optical drive and cycle counter from Linux files
 * and system calls. RealSystemFacts only fetches the release texts; parseOsRelease does the
 * reading of them and touches no file, so it can be given any text. Each query asks the system
 * anew.
 */
#include "platform/systemfacts.h"

#include "platform/cpucounter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// One KEY=value line; values may be quoted and carry backslash escapes.
QString osReleaseValue(const QString& text, const QString& key) {
    // With (?m) the anchors match at every line, and the "=" must follow the key at once, so
    // VERSION does not match the VERSION_ID line. The key enters the pattern unescaped and must
    // hold no special characters.
    const QRegularExpression line(QStringLiteral("(?m)^") + key + QStringLiteral("=(.*)$"));
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return {};
    QString value = match.captured(1).trimmed();
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    static const QRegularExpression escape(QStringLiteral(R"(\\(.))"));
    return value.replace(escape, QStringLiteral("\\1"));
}

// The added dot demands a true extension: "24.04" with "24.04.1 LTS" gives "24.04.1", while "12"
// with "12 (bookworm)" gives nothing.
QString pointReleaseOf(const QString& versionId, const QString& candidate) {
    const QString first = candidate.trimmed().section(u' ', 0, 0);
    if (versionId.isEmpty() || !first.startsWith(versionId + u'.'))
        return {};
    return first;
}

class RealSystemFacts final : public SystemFacts {
public:
    OperatingSystemFacts operatingSystem() override {
        QString text = readText(QStringLiteral("/etc/os-release"));
        if (text.isEmpty())
            text = readText(QStringLiteral("/usr/lib/os-release"));
        return parseOsRelease(text, readText(QStringLiteral("/etc/debian_version")));
    }

    quint64 totalMemoryBytes() override {
        struct sysinfo info {};
        if (sysinfo(&info) != 0)
            return 0;
        // totalram counts units of mem_unit bytes; widening before the multiplication keeps the
        // product from overflowing where long has 32 bits.
        return static_cast<quint64>(info.totalram) * info.mem_unit;
    }

    std::optional<quint64> homeAvailableBytes() override {
        struct statvfs info {};
        if (statvfs(QFile::encodeName(QDir::homePath()).constData(), &info) != 0)
            return std::nullopt;
        // f_bavail counts blocks of f_frsize bytes, not of f_bsize.
        return static_cast<quint64>(info.f_bavail) * info.f_frsize;
    }

    bool hasOpticalDrive() override {
        // The kernel names optical drives sr0, sr1 and so on, whether or not a disc is inserted.
        return !QDir(QStringLiteral("/sys/block"))
                    .entryList({QStringLiteral("sr*")}, QDir::AllEntries | QDir::System)
                    .isEmpty();
    }

    quint64 readCpuCounter() override { return ReadCpuCounter(); }
};

} // namespace

OperatingSystemFacts parseOsRelease(const QString& osRelease, const QString& debianVersion) {
    OperatingSystemFacts facts;
    facts.versionId = osReleaseValue(osRelease, QStringLiteral("VERSION_ID"));
    facts.prettyName = osReleaseValue(osRelease, QStringLiteral("PRETTY_NAME"));
    facts.pointRelease =
        pointReleaseOf(facts.versionId, osReleaseValue(osRelease, QStringLiteral("VERSION")));
    // Debian's VERSION, such as "12 (bookworm)", carries no point release, but its version file
    // does.
    if (facts.pointRelease.isEmpty())
        facts.pointRelease = pointReleaseOf(facts.versionId, debianVersion);
    return facts;
}

std::unique_ptr<SystemFacts> makeSystemFacts() {
    return std::make_unique<RealSystemFacts>();
}
