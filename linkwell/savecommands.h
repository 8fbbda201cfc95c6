#pragma once

#include "linkwell/savesettings.h"

#include <QStringList>

// The router commands of one save, in the order they are sent; a command that ends in CR LF is
// followed by an empty line, as the session adds its own.

QStringList internetLinkCommands(const SaveSettings& settings);
QStringList siteLinkCommands(const SaveSettings& settings);
// Deletes the routes found on the router, then adds each site range as a route from 0.
QStringList routeCommands(const SaveSettings& settings);
QStringList firewallAndDhcpResetCommands();
QStringList lanAddressCommands(const SaveSettings& settings);
QStringList dhcpServerCommands(const SaveSettings& settings);
QStringList enableSaveRestartCommands();
