#include "wizard/pageorder.h"

#include "config/setupini.h"
#include "wizard/pagetable.h"

namespace {

constexpr int kFirstStepIndex = 2;

} // namespace

// Each enabled page is moved to its index the way a notebook moves a page: out of its place and
// in at the new one, so the pages passed over keep their order.
WizardPageOrder AssemblePageOrder(const SetupIni& ini) {
    WizardPageOrder order;
    order.pages = WizardPages::designedOrder();
    int k = kFirstStepIndex;
    for (const QString& page : WizardPages::stepOrder()) {
        if (!ini.readFlag(page, QStringLiteral("Enabled"), QStringLiteral("False")))
            continue;
        order.pages.move(order.pages.indexOf(page), k);
        order.titles.append(ini.readString(page, QStringLiteral("Title")));
        ++k;
    }
    return order;
}
