#pragma once

#include <QChar>
#include <QString>

// The value of a reply line after its first `separator` (':' or '='). Each of `passes` passes
// deletes, from the first blank on, as many characters as that blank's 1-based position.
QString ReplyValue(const QString& line, QChar separator, int passes = 1);
