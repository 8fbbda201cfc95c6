#include "wizard/packagecontentitems.h"

#include "config/setupini.h"
#include "wizard/bulletlabel.h"
#include "wizard/wizardpagenames.h"

namespace {

constexpr int kLeft = 10;
constexpr int kFirstTop = 10;
constexpr int kGap = 12;

// The expanded line breaks are CR LF; a label breaks its lines at the LF alone.
QString itemText(const SetupIni& ini, int n) {
    const QString text = ini.readString(WizardPages::PackageContent, QStringLiteral("C%1").arg(n));
    return ExpandLineBreaks(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

QList<BulletLabel*> CreateContentItems(QWidget* panel, const SetupIni& ini) {
    QList<BulletLabel*> items;
    const int count = ini.readCount(WizardPages::PackageContent, QStringLiteral("ContentCount"), 0);
    int top = kFirstTop;
    for (int n = 1; n <= count; ++n) {
        auto* item = new BulletLabel(itemText(ini, n), panel);
        item->setObjectName(QStringLiteral("rtLabItem1%1").arg(n));
        item->setProperty("tag", n);
        item->setCursor(Qt::PointingHandCursor);
        item->adjustSize();
        item->move(kLeft, top);
        item->show();
        top += item->height() + kGap;
        items.append(item);
    }
    return items;
}
