// The ISP account page's router step.
#include "wizard/routerconfigurationpage.h"

void RouterConfigurationPage::connectSteps() {}

void RouterConfigurationPage::btnSubmitUsernamePasswordClick() {}
