#pragma once

#include "pc/tnetworkcardinfo.h"

class Pacer;
struct LinkwellPc;

// The PC's wired adapters as the save needs them: an adapter whose gateway reads empty is read
// again, three readings at most, as a fresh lease may still be on its way.
NetworkCardTable readAdapterTable(LinkwellPc& pc, Pacer& pacer);
