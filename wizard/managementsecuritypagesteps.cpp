// The security page's router step.
#include "wizard/managementsecuritypage.h"

void ManagementSecurityPage::connectSteps() {}

void ManagementSecurityPage::btnUpdateAdminPasswordClick() {}
