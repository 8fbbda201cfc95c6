/*
 * Looks a text up in a list, with the index as int.
 */
#include "messages/messagetext.h"

int IndexOfText(const QString& text, const QStringList& list) {
    return static_cast<int>(list.indexOf(text));
}
