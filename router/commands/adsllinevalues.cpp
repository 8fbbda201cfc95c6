#include "router/commands/adsllinevalues.h"

namespace {

// One pass of the reply-value blank rule: from the first blank at 1-based position p, delete p
// characters.
QString dropFirstBlank(QString text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        text.remove(blank, blank + 1);
    return text;
}

void takeIfMarked(const QString& line, const char* marker, QString& field) {
    if (line.contains(QLatin1String(marker)))
        field = AdslLineValue(line);
}

} // namespace

QString AdslLineValue(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    const qsizetype unitPosition = line.indexOf(QStringLiteral("dB")) + 1;
    return dropFirstBlank(line.mid(equals + 1, unitPosition + 1));
}

void readAdslLineValues(const QStringList& lines, TTestResults& result) {
    for (const QString& line : lines) {
        takeIfMarked(line, "LocalSNRMargin", result.localSnrMargin);
        takeIfMarked(line, "LocalLineAttn", result.localLineAttenuation);
        takeIfMarked(line, "RemoteLineAttn", result.remoteLineAttenuation);
        takeIfMarked(line, "RemoteSNRMargin", result.remoteSnrMargin);
    }
}
