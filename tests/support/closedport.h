#pragma once

#include <QtGlobal>

// A loopback TCP port that is bound and never listens, held until the test program ends: a
// connect there is refused, as by a router that is off, and no test running alongside can
// start listening on it meanwhile (a port merely found free could be taken at once).
quint16 closedPort();
