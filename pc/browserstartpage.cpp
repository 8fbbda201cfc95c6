#include "pc/browserstartpage.h"

#include "pc/prefsjs.h"

ProfileWriteResult writeBrowserStartPage(const QString& address, const MozillaPlaces& places) {
    return editClientPrefs(MozillaClient::Browser, places, [&address](PrefsJs& prefs) {
        // 1: start with the home page rather than the last session or a blank page.
        return prefs.setString(QStringLiteral("browser.startup.homepage"), address) &&
               prefs.setInt(QStringLiteral("browser.startup.page"), 1);
    });
}

ProfileWriteResult writeBrowserStartPage(const QString& address) {
    return writeBrowserStartPage(address, MozillaPlaces::fromEnvironment(MozillaClient::Browser));
}

bool SetBrowserStartPage(const QString& address) {
    return writeBrowserStartPage(address) == ProfileWriteResult::Written;
}
