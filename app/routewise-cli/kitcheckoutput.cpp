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
    switch (level) {
    case KitFinding::Level::Missing:
        return QStringLiteral("missing");
    case KitFinding::Level::Misfit:
        return QStringLiteral("misfit");
    case KitFinding::Level::Warning:
        break;
    }
    return QStringLiteral("warning");
}

QString findingLine(const KitFinding& finding) {
    QString line = levelWord(finding.level) + QStringLiteral(": ");
    if (!finding.file.isEmpty())
        line += finding.file + QStringLiteral(": ");
    if (!finding.where.isEmpty())
        line += finding.where + QStringLiteral(": ");
    if (!finding.window.isEmpty())
        line += finding.window + QStringLiteral(": ");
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
    const int misfits = countOf(report, KitFinding::Level::Misfit);
    const QString unfitting =
        misfits > 0 ? QStringLiteral(", %1 not fitting").arg(misfits) : QString();
    text += visible(summary + unfitting) + QLatin1Char('\n');
    return text;
}

QByteArray kitReportJson(const KitCheckReport& report) {
    QJsonArray findings;
    for (const KitFinding& finding : report.findings) {
        QJsonObject entry{{QStringLiteral("level"), levelWord(finding.level)},
                          {QStringLiteral("file"), finding.file},
                          {QStringLiteral("where"), finding.where},
                          {QStringLiteral("text"), finding.text}};
        if (finding.level == KitFinding::Level::Misfit) {
            entry.insert(QStringLiteral("window"), finding.window);
            entry.insert(QStringLiteral("overflow"), finding.overflow);
        }
        findings.append(entry);
    }
    const QJsonObject object{
        {QStringLiteral("kit"), report.kitDir},
        {QStringLiteral("clean"), report.clean()},
        {QStringLiteral("missing"), countOf(report, KitFinding::Level::Missing)},
        {QStringLiteral("warnings"), countOf(report, KitFinding::Level::Warning)},
        {QStringLiteral("misfits"), countOf(report, KitFinding::Level::Misfit)},
        {QStringLiteral("findings"), findings},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
