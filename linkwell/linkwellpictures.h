#pragma once

#include <QPixmap>

// The configurator's pictures, drawn at run time: sites joined by links.
QPixmap linkwellLogonPicture();          // 87 x 87
QPixmap linkwellSidePicture(int height); // 140 wide
