#pragma once

#include <QString>

// True when `text` can travel inside one router command line: no CR, LF, NUL, tab or other
// control character that would end the line early or start a second command.
bool isPlainRouterText(const QString& text);
// What a user is told when the field `fieldName` holds such a character and is refused.
QString controlCharacterRefusal(const QString& fieldName);
