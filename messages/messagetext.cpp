#include "messages/messagetext.h"

int IndexOfText(const QString& text, const QStringList& list) {
    return static_cast<int>(list.indexOf(text));
}

QString ReplaceAllText(const QString& text, const QString& find, const QString& replacement) {
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, Qt::CaseSensitive);
}
