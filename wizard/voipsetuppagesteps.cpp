// The VoIP page's router step and its custom SIP settings.
#include "wizard/voipsetuppage.h"

void VoipSetupPage::connectSteps() {}

void VoipSetupPage::btnSubmitVOIPClick() {}

void VoipSetupPage::btnLine1CustumSettingsClick() {}

void VoipSetupPage::btnLine2CustumSettingsClick() {}

void VoipSetupPage::editVoIPPassword1Enter() {}

void VoipSetupPage::editVoIPPassword1Exit() {}

void VoipSetupPage::editVoIPPassword2Enter() {}

void VoipSetupPage::editVoIPPassword2Exit() {}

void VoipSetupPage::btnWhatsThisClick() {}
