#include "feedback/textlines.h"

QStringList textLines(const QString& text) {
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (unified.endsWith(QLatin1Char('\n')))
        unified.chop(1);
    return unified.split(QLatin1Char('\n'));
}

QString withoutLineBreaks(const QString& text) {
    QString line = text;
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

QByteArray crlfText(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& item : lines) {
        for (const QString& line : textLines(item))
            bytes += line.toUtf8() + "\r\n";
    }
    return bytes;
}
