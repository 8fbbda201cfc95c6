#include "app/routewise-cli/kitcheckoutput.h"

#include "app/routewise-cli/kitcheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString visible(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

int countOf(const KitCheckReport& report, KitFinding::Level level) {
    int count = 0;
    for (const KitFinding& finding : report.findings)
        count += finding.level == level ? 1 : 0;
    return count;
}

QString levelWord(KitFinding::Level level) {
    return level == KitFinding::Level::Missing ? QStringLiteral("missing")
                                               : QStringLiteral("warning");
}

QString findingLine(const KitFinding& finding) {
    QString line = levelWord(finding.level) + QStringLiteral(": ");
    if (!finding.file.isEmpty())
        line += finding.file + QStringLiteral(": ");
    if (!finding.where.isEmpty())
        line += finding.where + QStringLiteral(": ");
    return visible(line + finding.text);
}

} // namespace

QString kitReportText(const KitCheckReport& report) {
    QString text;
    for (const KitFinding& finding : report.findings)
        text += findingLine(finding) + QLatin1Char('\n');
    const int missing = countOf(report, KitFinding::Level::Missing);
    const int warnings = countOf(report, KitFinding::Level::Warning);
    const QString summary =
        QStringLiteral("%1: %2 missing, %3 %4")
            .arg(report.kitDir)
            .arg(missing)
            .arg(warnings)
            .arg(warnings == 1 ? QStringLiteral("warning") : QStringLiteral("warnings"));
    text += visible(summary) + QLatin1Char('\n');
    return text;
}

QByteArray kitReportJson(const KitCheckReport& report) {
    QJsonArray findings;
    for (const KitFinding& finding : report.findings)
        findings.append(QJsonObject{{QStringLiteral("level"), levelWord(finding.level)},
                                    {QStringLiteral("file"), finding.file},
                                    {QStringLiteral("where"), finding.where},
                                    {QStringLiteral("text"), finding.text}});
    const QJsonObject object{
        {QStringLiteral("kit"), report.kitDir},
        {QStringLiteral("clean"), report.clean()},
        {QStringLiteral("missing"), countOf(report, KitFinding::Level::Missing)},
        {QStringLiteral("warnings"), countOf(report, KitFinding::Level::Warning)},
        {QStringLiteral("findings"), findings},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
