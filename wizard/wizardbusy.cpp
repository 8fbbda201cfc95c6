#include "wizard/wizardbusy.h"

#include "wizard/tfrmwizzard.h"

WizardBusy::WizardBusy(TfrmWizzard& wizard)
    : m_wizard(wizard) {
    m_wizard.beginOperation();
}

WizardBusy::~WizardBusy() {
    m_wizard.endOperation();
}
