#pragma once

#include "pc/pcqualificationinfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

struct AppContext;
class NetworkBackend;

// What the report takes from outside the check: where its pictures are, the help desk's
// number, and the moment and locale it was made in.
struct PCReportSettings {
    QString imagesDir; // ends with "/"
    QString helpDeskLine;
    QDateTime generatedAt;
    QLocale locale;
};

// The operator's help-desk line for the report: [Minimum_PC_Requirements] HelpDeskLine, or the
// router help line when that is not set; now, in the PC's locale.
PCReportSettings ReadPCReportSettings(const AppContext& context);

// The report page, one entry per line of the file. Values from the PC and from setup.ini are
// HTML-escaped.
QStringList PCQualificationReportLines(const TPCQualificationInfo& info,
                                       const TPCRequirements& requirements,
                                       const PCReportSettings& settings);

// The report's verdicts in words for a screen reader, which reads its verdict pictures as
// nothing: "Not met: CDROM." / "Every requirement is met.", with a warning when TCP/IP is off.
QString PCQualificationVerdictText(const TPCQualificationInfo& info);

// What the report window says beside its buttons when the network service stopped answering
// while the adapters were read; empty otherwise.
QString PCQualificationNetworkNote(const NetworkBackend& network);

// The file's bytes: the lines with "\n" after each. Characters outside ASCII become numeric
// references, so the page reads the same whatever charset its head names.
QByteArray PCQualificationReportFile(const QStringList& lines);
