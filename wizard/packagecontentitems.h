#pragma once

#include <QList>

class BulletLabel;
class QWidget;
class SetupIni;

// Creates the package page's items rtLabItem1 ... rtLabItemN from [PACKAGE_CONTENT_PAGE]
// ContentCount and Cn, stacked from the top with 12 pixels between them; each item's "tag" is
// its number.
QList<BulletLabel*> CreateContentItems(QWidget* panel, const SetupIni& ini);
