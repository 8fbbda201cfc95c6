#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Form tests call this on each window or page they have set up. It does nothing unless
// scripts/screenshots set ROUTEWISE_SCREENSHOT_DIR, so a person can look at every window.
inline void saveScreenshot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("ROUTEWISE_SCREENSHOT_DIR");
    if (dir.isEmpty() || widget == nullptr)
        return;
    QDir().mkpath(dir);
    // Runs at a scale factor keep their own files beside the plain ones.
    const qreal scale = widget->devicePixelRatioF();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    widget->grab().save(dir + QLatin1Char('/') + name + suffix + QStringLiteral(".png"));
}
