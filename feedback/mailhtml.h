#pragma once

#include <QString>
#include <QStringList>

// The HTML-escaped lines of a value, for a mail body.
QStringList htmlLines(const QString& value);

// The same, with `prefix` before the first line and `suffix` after the last.
QStringList htmlWrapped(const QString& prefix, const QString& value, const QString& suffix);
