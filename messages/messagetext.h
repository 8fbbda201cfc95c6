#pragma once

#include <QString>
#include <QStringList>

// Position (from 0) of the first entry exactly equal to `text` (case-sensitive), or -1.
int IndexOfText(const QString& text, const QStringList& list);

// Every occurrence of `find` replaced by `replacement`. The search goes on after each inserted
// replacement, so a replacement that holds `find` itself cannot make it loop.
QString ReplaceAllText(const QString& text, const QString& find, const QString& replacement);
