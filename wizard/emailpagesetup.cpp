// The mail page's set-up button.
#include "wizard/emailsetuppage.h"

void EmailSetupPage::btnSetupEmailClick() {}
