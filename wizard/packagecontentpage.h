#pragma once

#include "wizard/wizardpage.h"

#include <QList>

class BulletLabel;
class PictureButton;
class QLabel;

// "PACKAGE_CONTENT_PAGE": the list of what is in the box, a picture of the item under the
// pointer, and the package video's play button.
class PackageContentPage final : public WizardPage {
    Q_OBJECT

public:
    PackageContentPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    void ContentLableMouseEnter(int item);
    void ContentLableMouseLeave(int item);

    QWidget* panelPakageContent = nullptr;
    // The framed picture box at the top right; hidden until an item with a picture is hovered.
    QLabel* imageContent = nullptr;
    PictureButton* imagePlayContentVideo = nullptr;
    QLabel* labPlayContentVideo = nullptr;
    // The generated items rtLabItem1, rtLabItem2, ...
    QList<BulletLabel*> contentItems;
};
