// The diagnostics page's router steps.
#include "wizard/diagnosticstestpage.h"

void DiagnosticsTestPage::connectSteps() {}

void DiagnosticsTestPage::btnDiagnoseClick() {}

void DiagnosticsTestPage::sb1Click() {}

void DiagnosticsTestPage::sb2Click() {}

void DiagnosticsTestPage::sb3Click() {}

void DiagnosticsTestPage::sb4Click() {}
