// The network page's adapter choice and set-up.
#include "wizard/networkconnectionsetuppage.h"

void NetworkConnectionSetupPage::cbListCardsChange() {}

void NetworkConnectionSetupPage::btnSetupNetworkCardClick() {}
