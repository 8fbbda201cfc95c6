#pragma once

#include "router/ttestresults.h"

#include <QString>
#include <QStringList>

// The value of one line of the ADSL port listing: the text after the first "=", cut to one
// character more than the position of the line's first "dB", then its first blank removed the
// way reply values lose theirs. A line without "dB" gives nothing.
QString AdslLineValue(const QString& line);

// Walks the listing for the four line values; a later matching line overwrites an earlier one.
void readAdslLineValues(const QStringList& lines, TTestResults& result);
