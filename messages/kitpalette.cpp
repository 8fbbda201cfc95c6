/*
 * Builds two fixed colour sets as QPalette values: the light one the kit's windows wear, and a
 * dark one that imitates a dark desktop. KitPalette starts from a default palette and has setRoles
 * write its table of roles into the Active, Inactive and Disabled groups; UseKitPalette puts the
 * result on a widget. DarkDesktopScheme stands apart from that path and returns a palette without
 * applying it. No state is kept, so each call builds its palette afresh.
 */
#include "messages/kitpalette.h"

#include <QWidget>

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    // Serves both the Active and the Inactive group.
    QColor active;
    QColor disabled;
};

// Every role is set, so that a change of the desktop's scheme while a window is open leaves
// it as it is.
void setRoles(QPalette& palette, const QColor& window) {
    const QColor text(0x1a, 0x1a, 0x1a);
    const QColor faded(0x80, 0x80, 0x80);
    const QColor button(0xef, 0xef, 0xef);
    // The window colour is the same enabled or disabled, so the ground stays even when a widget is
    // disabled. Base does change, from white to the button grey 0xef, which marks a disabled input
    // field.
    const RoleColour roles[] = {
        {QPalette::Window, window, window},
        {QPalette::WindowText, text, faded},
        {QPalette::Base, Qt::white, button},
        {QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5), QColor(0xf5, 0xf5, 0xf5)},
        {QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc), QColor(0xff, 0xff, 0xdc)},
        {QPalette::ToolTipText, Qt::black, Qt::black},
        {QPalette::PlaceholderText, QColor(0x6e, 0x6e, 0x6e), faded},
        {QPalette::Text, text, faded},
        {QPalette::Button, button, button},
        {QPalette::ButtonText, text, faded},
        {QPalette::BrightText, Qt::white, Qt::white},
        {QPalette::Light, Qt::white, Qt::white},
        {QPalette::Midlight, QColor(0xe3, 0xe3, 0xe3), QColor(0xe3, 0xe3, 0xe3)},
        {QPalette::Dark, QColor(0xa0, 0xa0, 0xa0), QColor(0xa0, 0xa0, 0xa0)},
        {QPalette::Mid, QColor(0xb8, 0xb8, 0xb8), QColor(0xb8, 0xb8, 0xb8)},
        {QPalette::Shadow, QColor(0x76, 0x76, 0x76), QColor(0x76, 0x76, 0x76)},
        {QPalette::Highlight, QColor(0x30, 0x8c, 0xc6), QColor(0x91, 0x91, 0x91)},
        {QPalette::HighlightedText, Qt::white, Qt::white},
        {QPalette::Link, QColor(0x00, 0x4c, 0xb0), faded},
        {QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b), faded},
    };
    for (const RoleColour& entry : roles) {
        palette.setColor(QPalette::Active, entry.role, entry.active);
        // Inactive takes the active colour, so a window that loses the focus keeps its look.
        palette.setColor(QPalette::Inactive, entry.role, entry.active);
        palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
    }
}

} // namespace

QPalette KitPalette(const QColor& window) {
    QPalette palette;
    setRoles(palette, window);
    return palette;
}

void UseKitPalette(QWidget* window, const QColor& background) {
    window->setPalette(KitPalette(background));
}

QPalette DarkDesktopScheme() {
    // The two-colour constructor derives the remaining roles from the button and window colours.
    // The loop below overrides Active and Inactive only, so Disabled keeps what is derived here.
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    const QColor text(0xe6, 0xe6, 0xe6);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    }
    return dark;
}
