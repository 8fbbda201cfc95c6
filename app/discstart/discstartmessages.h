#pragma once

#include "config/appcontext.h"

struct TDiscstartGlobals;

// The launcher's application title, the caption of its own error boxes.
QString DiscstartAppTitle();

// What the catalogue's dialog reads for the launcher: the catalogue beside setup.ini, the
// caption, and the values its variables name (the disc's drive, the operator's [MAIN] texts).
AppContext DiscstartMessageContext(const TDiscstartGlobals& globals);
