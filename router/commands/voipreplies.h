#pragma once

#include "router/commands/voipinfo.h"
#include "router/linescancursor.h"

#include <QStringList>

// Reads one endpoint of the console's "im show ImVoipEndpoint" into `info`. Every line is tested
// for every value, so later lines overwrite earlier ones. The address markers end with a blank,
// which keeps the port lines out of them; call waiting is on when the text after "=" holds
// "true" anywhere.
void scanEndpointListing(const QStringList& lines, TRouterVoIPInfo& info);
// The same read, pass after pass, over the lines the cursor has not seen.
void scanEndpointListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                         TRouterVoIPInfo& info);
