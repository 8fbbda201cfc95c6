#pragma once

#include <QString>

// Makes `address` the start page of the user's web browser, unchanged (no scheme added).
// True when the value was written.
bool SetBrowserStartPage(const QString& address);
