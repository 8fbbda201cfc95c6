#include "linkwell/replycutting.h"

namespace {

QString afterThreeDots(QString text) {
    for (int i = 0; i < 3; ++i)
        text = afterFirst(text, QLatin1Char('.'));
    return text;
}

} // namespace

QString afterFirst(const QString& text, QChar mark) {
    const qsizetype index = text.indexOf(mark);
    return index < 0 ? text : text.mid(index + 1);
}

QString beforeFirstBlank(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

QString dropLeadingColumnBlank(const QString& text) {
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return text;
    QString cut = text;
    cut.remove(blank, blank + 1);
    return cut;
}

DhcpRangeRow cutDhcpRangeRow(const QString& row) {
    const QString startOn = afterThreeDots(afterFirst(row, QLatin1Char('|')));
    const QString endOn = afterThreeDots(afterFirst(startOn, QLatin1Char('|')));
    return {beforeFirstBlank(startOn), beforeFirstBlank(endOn)};
}

RouteRow cutRouteRow(const QString& row) {
    const QString destinationOn =
        dropLeadingColumnBlank(afterFirst(afterFirst(row, QLatin1Char('|')), QLatin1Char('|')));
    const QString netmaskOn = dropLeadingColumnBlank(afterFirst(destinationOn, QLatin1Char('|')));
    return {beforeFirstBlank(destinationOn), beforeFirstBlank(netmaskOn)};
}
