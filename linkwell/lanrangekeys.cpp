#include "linkwell/lanrangekeys.h"

namespace {

constexpr char16_t kBackspace = 0x08;
constexpr char16_t kCtrlV = 0x16;

bool isDotOrSlash(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('/');
}

} // namespace

bool lanRangeKeyAccepted(const QString& text, int caret, QChar key) {
    if (key == QChar(kBackspace) || key == QChar(kCtrlV))
        return true;
    if (key < QLatin1Char('.') || key > QLatin1Char('9'))
        return false;
    if (key != QLatin1Char('.'))
        return true;
    if (text.isEmpty() || text.count(QLatin1Char('.')) >= 3)
        return false;
    const bool before = caret > 0 && caret <= text.size() && isDotOrSlash(text.at(caret - 1));
    const bool at = caret >= 0 && caret < text.size() && isDotOrSlash(text.at(caret));
    return !before && !at;
}
