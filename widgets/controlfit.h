#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

// A control of a drawn window whose text or picture its place cuts off.
struct ControlMisfit {
    enum class Kind { Text, Scrolled, Window };
    Kind kind = Kind::Text;
    const QWidget* control = nullptr;
    QString text;     // the text shown; empty for the window
    QSize place;      // what the place shows of it
    int overflow = 0; // pixels that do not show, the larger of width and height
};

// Every label, button and text view of `window` (as it stands, shown or not) whose content is
// larger than what its place and the places around it show, and the window itself when it is
// larger than its screen.
QList<ControlMisfit> controlMisfits(const QWidget* window);

// A picture a label of a drawn window shows at its own size, and the room its place has.
struct ShownPicture {
    QImage picture;
    QSize place;
};

// The pictures of `window`'s labels and picture buttons; a label that scales its picture to
// itself is left out.
QList<ShownPicture> shownPictures(const QWidget* window);
