#include "pc/browserstartpage.h"

// Placeholder until the browser's profile can be written.
bool SetBrowserStartPage(const QString&) {
    return false;
}
