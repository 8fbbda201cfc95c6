// The ISP test page's router steps.
#include "wizard/testispsettingspage.h"

void TestIspSettingsPage::connectSteps() {}

void TestIspSettingsPage::btnTestISPClick() {}

void TestIspSettingsPage::sb5Click() {}

void TestIspSettingsPage::sb6Click() {}
