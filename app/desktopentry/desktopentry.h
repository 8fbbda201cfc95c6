#pragma once

#include <QString>

// The desktop files of the menu entries (packaging/desktop), without ".desktop". The wizard and
// the utility panel are two entries of one program.
inline const QString kWizardDesktopEntry = QStringLiteral("org.routewise.Wizard");
inline const QString kUtilityDesktopEntry = QStringLiteral("org.routewise.Utility");
inline const QString kDiscstartDesktopEntry = QStringLiteral("org.routewise.Discstart");
inline const QString kLinkwellDesktopEntry = QStringLiteral("org.routewise.Linkwell");

// The entry of a routewise run: the wizard's or the utility panel's; empty without a mode.
QString RoutewiseDesktopEntry(bool wizardMode, bool utilityMode);

// Names the program's windows after menu entry `id`, before the first window is made: the
// desktop file name (Wayland's app_id) and the window class (X11's WM_CLASS, which Qt takes from
// the application name), so that a shell shows that entry's name and icon for them.
void NameWindowsAfterDesktopEntry(const QString& id);
