#include "router/replyvalue.h"

QString ReplyValue(const QString& line, QChar separator, int passes) {
    const qsizetype at = line.indexOf(separator);
    if (at < 0)
        return {};
    QString text = line.mid(at + 1);
    for (int pass = 0; pass < passes; ++pass) {
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        if (blank < 0)
            break;
        // The blank's 1-based position is also the count of characters deleted.
        text.remove(blank, blank + 1);
    }
    return text;
}
