// The kit's pictures and videos read as the programs read them: every picture decoded, every
// video played up to its first picture, each through the programs' own libraries.
#include "app/pictures/kitmediaprobes.h"
#include "app/routewise-cli/kitcheck.h"
#include "app/routewise-cli/kitinikeys.h"
#include "config/setupini.h"
#include "messages/kitneeds.h"
#include "platform/programplugin.h"

#include <QFileInfo>
#include <QSet>

namespace {

// The wizard's player shows the first picture of a kit's video in well under a second.
constexpr int kVideoProbeMs = 10000;

struct NamedFile {
    QString file;  // below the kit folder
    QString where; // the first key that names it
};

// Each file that setup.ini names under `folder` and that is there, once.
QList<NamedFile> presentFiles(const SetupIni& ini, const QList<KitKeyNeed>& needs,
                              const QString& kitDir, const QString& folder) {
    QList<NamedFile> files;
    QSet<QString> seen;
    for (const KitKeyNeed& need : needs) {
        const QString section = QLatin1String(need.section);
        for (const QString& key : numberedKeys(ini, need)) {
            const QString value = iniValue(ini, section, key);
            const QString file = folder + value;
            if (value.isEmpty() || seen.contains(file) || !QFileInfo(kitDir + file).isFile())
                continue;
            seen.insert(file);
            files.append({file, iniPlace(section, key)});
        }
    }
    return files;
}

void checkPictures(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    QList<NamedFile> pictures =
        presentFiles(ini, kitPictureKeys(), kitDir, QStringLiteral("images/"));
    for (const QString& picture : kitReportPictures()) {
        const QString file = QStringLiteral("images/") + picture;
        if (QFileInfo(kitDir + file).isFile())
            pictures.append({file, {}});
    }
    if (pictures.isEmpty())
        return;
    auto* probe = qobject_cast<PictureProbe*>(programPlugin(QStringLiteral("rw_picturecheck")));
    if (probe == nullptr) {
        report.findings.append({KitFinding::Level::Warning,
                                QStringLiteral("images"),
                                {},
                                QStringLiteral("the pictures were not decoded: this installation "
                                               "lacks its picture reader (rw_picturecheck)")});
        return;
    }
    for (const NamedFile& picture : pictures) {
        const QString problem = probe->pictureProblem(kitDir + picture.file);
        if (!problem.isEmpty())
            report.findings.append({KitFinding::Level::Missing, picture.file, picture.where,
                                    QStringLiteral("the picture %1; the programs show nothing "
                                                   "in its place")
                                        .arg(problem)});
    }
}

void checkVideo(VideoProbe* probe, const QString& kitDir, const NamedFile& video,
                KitCheckReport& report) {
    const qint64 size = QFileInfo(kitDir + video.file).size();
    QString problem;
    if (size > kMaxVideoBytes)
        problem = QStringLiteral("%1 bytes, more than the %2 the wizard holds in memory to play")
                      .arg(size)
                      .arg(kMaxVideoBytes);
    else if (probe != nullptr)
        problem = probe->videoProblem(kitDir + video.file, kVideoProbeMs);
    if (!problem.isEmpty())
        report.findings.append(
            {KitFinding::Level::Missing, video.file, video.where,
             QStringLiteral("the wizard cannot play this video: %1").arg(problem)});
}

void checkVideos(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    const QList<NamedFile> videos =
        presentFiles(ini, kitVideoKeys(), kitDir, QStringLiteral("Videos/"));
    if (videos.isEmpty())
        return;
    auto* probe = qobject_cast<VideoProbe*>(programPlugin(QStringLiteral("rw_videoplayer")));
    if (probe == nullptr)
        report.findings.append({KitFinding::Level::Warning,
                                QStringLiteral("Videos"),
                                {},
                                QStringLiteral("the videos were not played: this installation "
                                               "has no video player (rw_videoplayer)")});
    for (const NamedFile& video : videos)
        checkVideo(probe, kitDir, video, report);
}

} // namespace

void checkKitMedia(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    checkPictures(ini, kitDir, report);
    checkVideos(ini, kitDir, report);
}
