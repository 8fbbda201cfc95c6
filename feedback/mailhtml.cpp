#include "feedback/mailhtml.h"

#include "feedback/textlines.h"

QStringList htmlLines(const QString& value) {
    QStringList lines = textLines(value);
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return lines;
}

QStringList htmlWrapped(const QString& prefix, const QString& value, const QString& suffix) {
    QStringList lines = htmlLines(value);
    lines.first().prepend(prefix);
    lines.last().append(suffix);
    return lines;
}
