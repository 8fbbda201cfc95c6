#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines a text holds. CR LF, CR and LF each end a line; a final line break ends the
// last line rather than starting an empty one. An empty text is one empty line.
QStringList textLines(const QString& text);

// The text with every CR and LF taken out, for values that must stay on one line.
QString withoutLineBreaks(const QString& text);

// UTF-8, every line ended by CR LF; a line break inside an item becomes CR LF as well.
QByteArray crlfText(const QStringList& lines);
