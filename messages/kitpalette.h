#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The kit's pictures and white pages were drawn for dark text on light ground. A window drawn
// over them keeps this light palette whatever the desktop's colour scheme; windows without
// pictures (the logon dialog) follow the desktop.
QPalette KitPalette(const QColor& window = Qt::white);

// Gives `window` the kit's palette with `background` as its ground; its children inherit it,
// and roles they set themselves (a dark bar's white text) stay theirs.
void UseKitPalette(QWidget* window, const QColor& background = Qt::white);

// A dark desktop scheme as the colour-scheme tools set it over the Fusion style: light text on
// dark grey. What the kit preview and the contrast checks draw a dark desktop with.
QPalette DarkDesktopScheme();
