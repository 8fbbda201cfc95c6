#pragma once

#include <QRect>

class QApplication;
class QWidget;

// Right to left, a control a form places at fixed coordinates stands at the mirror of them in
// its parent, as Qt's layouts mirror what they place. The forms keep placing left to right;
// each later move, resize and resize of the parent is mirrored again. Controls that layouts or
// Qt's own widgets place are left to them.
void MirrorPlacedControls(QApplication& app);

// Where the form placed `control`, left to right, whatever the direction it is shown in. For
// code that places one control by another.
QRect PlacedGeometry(const QWidget* control);
