#include "router/plainroutertext.h"

#include <algorithm>

bool isPlainRouterText(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

QString controlCharacterRefusal(const QString& fieldName) {
    return QStringLiteral("The %1 holds a line break or another invisible control character, "
                          "perhaps pasted with it. The router cannot take it.\n\nRetype the %1 "
                          "and try again.")
        .arg(fieldName);
}
