#pragma once

#include <QString>

class QProcess;

// Starts a bus of the test's own (dbus-daemon --session) in `bus` and returns its address;
// empty when dbus-daemon does not start or names no address (bus then says which).
QString startPrivateBus(QProcess& bus);
