#pragma once

#include <QString>

struct AppContext;
class SetupIni;

// Settings of setup.ini's [MAIN] section that more than one program or form reads.

// [MAIN] RouterIP, the router's address; `missing` when setup.ini leaves it out. Every reader
// goes through here; what a missing one stands for differs by reader.
QString ReadRouterIp(const SetupIni& ini, const QString& missing);

// [MAIN] FastRouterWaits: each router wait ends once the router has answered ("False" when
// setup.ini leaves it out).
bool ReadFastRouterWaits(const SetupIni& ini);

// The operator's names, telephone numbers, home page and router address as messages and pages
// show them, from the context's setup.ini into the context; a missing key gives an empty text.
void ReadMainTexts(AppContext& context);
