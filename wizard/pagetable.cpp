/*
 * Holds the fixed list of wizard pages and answers lookups on it. A row's position gives the
 * page's designed notebook index, while its step number gives its place in the step list, so the
 * two orders can differ. AssemblePageOrder starts from designedOrder() and then moves the enabled
 * pages of stepOrder() to index 2 and up.
 */
#include "wizard/pagetable.h"

#include "wizard/diagnosticstestpage.h"
#include "wizard/emailsetuppage.h"
#include "wizard/hardwareinstallationpage.h"
#include "wizard/installationdiagrampage.h"
#include "wizard/lineverificationpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/packagecontentpage.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/testispsettingspage.h"
#include "wizard/videowatchpage.h"
#include "wizard/voipsetuppage.h"
#include "wizard/welcomepage.h"
#include "wizard/wizardpagenames.h"

#include <algorithm>

namespace {

// Gives the page constructors one plain function signature, so that a row can hold a pointer to
// the one for its class. The notebook is passed on as the page's parent widget.
template <class Page> WizardPage* make(PageHost& host, const PageRow& row, QWidget* notebook) {
    return new Page(host, row, notebook);
}

namespace WP = WizardPages;

// The rows are built at the first call and kept for the life of the process, so references and row
// pointers handed out stay valid.
const QList<PageRow>& table() {
    // Keep the video and welcome rows first: steps are moved in from index 2. Step numbers need
    // not follow the rows: LineVerification stands behind TestIspSettings here, but its step 6
    // puts it before RouterConfiguration with 7.
    static const QList<PageRow> rows = {
        {WP::VideoWatch, WP::VideoWatch, make<VideoWatchPage>, 0, true},
        {WP::Welcome, WP::Welcome, make<WelcomePage>, 0, true},
        {WP::PackageContent, WP::PackageContent, make<PackageContentPage>, 1},
        {WP::HardwareInstallation, WP::HardwareInstallation, make<HardwareInstallationPage>, 2},
        {WP::InstallationDiagram, WP::InstallationDiagram, make<InstallationDiagramPage>, 3},
        {WP::NetworkConnectionSetup, WP::NetworkConnectionSetup, make<NetworkConnectionSetupPage>,
         4},
        {WP::DiagnosticsTest, WP::DiagnosticsTest, make<DiagnosticsTestPage>, 5},
        {WP::RouterConfiguration, WP::RouterConfiguration, make<RouterConfigurationPage>, 7},
        {WP::VoipSetup, WP::VoipSetup, make<VoipSetupPage>, 9},
        {WP::TestIspSettings, WP::TestIspSettings, make<TestIspSettingsPage>, 8},
        {WP::LineVerification, WP::LineVerification, make<LineVerificationPage>, 6},
        {WP::EmailSetup, WP::EmailSetup, make<EmailSetupPage>, 10},
        {WP::ManagementSecurity, WP::ManagementSecurity, make<ManagementSecurityPage>, 11},
    };
    return rows;
}

} // namespace

const QList<PageRow>& wizardPageTable() {
    return table();
}

const PageRow* findPageRow(const QString& name) {
    const auto found = std::find_if(wizardPageTable().begin(), wizardPageTable().end(),
                                    [&name](const PageRow& row) { return row.name == name; });
    // An unknown name gives null, so callers have to test the result before using it.
    return found != wizardPageTable().end() ? &*found : nullptr;
}

namespace WizardPages {

QStringList designedOrder() {
    QStringList names;
    for (const PageRow& row : table())
        names.append(row.name);
    return names;
}

QStringList stepOrder() {
    QList<const PageRow*> steps;
    for (const PageRow& row : table()) {
        if (row.step > 0)
            steps.append(&row);
    }
    // The sort is not stable, so two rows with the same step number would come out in no fixed
    // order; give a new page a number of its own.
    std::sort(steps.begin(), steps.end(),
              [](const PageRow* a, const PageRow* b) { return a->step < b->step; });
    QStringList names;
    for (const PageRow* row : steps)
        names.append(row->name);
    return names;
}

} // namespace WizardPages
