#pragma once

#include <QtGlobal>

// Whether a TCP connect that is still pending has already been refused by the local firewall
// or routing (EHOSTUNREACH, ENETUNREACH, EACCES, EPERM).
//
// Linux keeps an ICMP unreachable that arrives while the connecting call still holds the
// socket (always so when the local firewall rejects the SYN) as a "soft" error and fails the
// connect only after SYN retransmissions, two seconds later. SO_ERROR hands that soft error
// over at once; reading it clears it, so any other soft error is reported again by the next
// retransmission as before.
bool pendingConnectRefusedLocally(qintptr socketDescriptor);
