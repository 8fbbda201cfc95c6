#include "app/routewise/routeraddressvalidator.h"

#include <QRegularExpression>

namespace {

bool numberInRange(const QString& text, int maximum) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= maximum;
}

} // namespace

QValidator::State RouterAddressValidator::validate(QString& input, int&) const {
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{0,3})(?:\\.(\\d{0,3}))?(?:\\.(\\d{0,3}))?(?:\\.(\\d{0,3}))?"
                       "(?::(\\d{0,5}))?$"));
    const QRegularExpressionMatch match = shape.match(input);
    if (!match.hasMatch())
        return Invalid;
    bool complete = true;
    for (int part = 1; part <= 4; ++part) {
        const QString number = match.captured(part);
        if (number.isEmpty()) {
            complete = false;
            continue;
        }
        if (!numberInRange(number, 255))
            return Invalid;
    }
    const QString port = match.captured(5);
    if (input.contains(QLatin1Char(':'))) {
        if (port.isEmpty())
            complete = false;
        else if (!numberInRange(port, 65535) || port.toInt() == 0)
            return Invalid;
    }
    return complete ? Acceptable : Intermediate;
}
