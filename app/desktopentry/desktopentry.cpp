#include "app/desktopentry/desktopentry.h"

#include <QGuiApplication>

QString RoutewiseDesktopEntry(bool wizardMode, bool utilityMode) {
    if (wizardMode)
        return kWizardDesktopEntry;
    if (utilityMode)
        return kUtilityDesktopEntry;
    return {};
}

void NameWindowsAfterDesktopEntry(const QString& id) {
    if (id.isEmpty())
        return;
    QGuiApplication::setDesktopFileName(id);
    QGuiApplication::setApplicationName(id);
}
