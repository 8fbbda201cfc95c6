#pragma once

#include "pc/mozillaprofiles.h"
#include "pc/profileprefs.h"

#include <QString>

// Makes `address` the start page of the user's web browser, unchanged (no scheme added).
// True when the value was written.
bool SetBrowserStartPage(const QString& address);

// The same, saying why nothing was written.
ProfileWriteResult writeBrowserStartPage(const QString& address);

// The same in the browser profile found through `places`, saying why nothing was written.
ProfileWriteResult writeBrowserStartPage(const QString& address, const MozillaPlaces& places);
