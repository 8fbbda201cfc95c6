#pragma once

#include "router/commands/voipinfo.h"

#include <QStringList>

// Reads one endpoint of the console's "im show ImVoipEndpoint" into `info`. Every line is tested
// for every value, so later lines overwrite earlier ones. The address markers end with a blank,
// which keeps the port lines out of them; call waiting is on when the text after "=" holds
// "true" anywhere.
void scanEndpointListing(const QStringList& lines, TRouterVoIPInfo& info);
