#pragma once

#include <QList>

class BulletLabel;
class PackageContentPage;
class QWidget;
class SetupIni;

// Creates the package page's items rtLabItem1 ... rtLabItemN from [PACKAGE_CONTENT_PAGE]
// ContentCount and Cn, stacked from the top with 12 pixels between them.
QList<BulletLabel*> CreateContentItems(PackageContentPage& page, QWidget* panel,
                                       const SetupIni& ini);
