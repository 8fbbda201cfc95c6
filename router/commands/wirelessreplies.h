#pragma once

#include "router/commands/wirelessinfo.h"
#include "router/linescancursor.h"

#include <QStringList>

// Reads "port wireless show" into `info`, line by line in order: a line that begins with
// "Disable", "ESSID", "DefaultChannel", "WPAEnableWPA1", "WPA " (with the blank, so that the
// longer names do not count) and "WPAPSK-Key". True at the key's line, which ends the read
// there: lines after it are not read.
bool scanWirelessListing(const QStringList& lines, TWirelessInfo& info);
// The same read, pass after pass, over the lines the cursor has not seen.
bool scanWirelessListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                         TWirelessInfo& info);
