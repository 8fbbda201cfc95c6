#include "wizard/wizardbusy.h"

#include "wizard/pagehost.h"

WizardBusy::WizardBusy(PageHost& host)
    : m_host(host) {
    m_host.beginOperation();
}

WizardBusy::~WizardBusy() {
    m_host.endOperation();
}
