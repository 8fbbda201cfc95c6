#pragma once

#include <QString>
#include <QStringList>

// Position (from 0) of the first entry exactly equal to `text` (case-sensitive), or -1.
int IndexOfText(const QString& text, const QStringList& list);
