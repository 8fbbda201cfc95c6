/*
 * Sets right to left only, so an earlier choice survives a left-to-right kit.
 */
#include "messages/kitdirection.h"

#include "config/kittextdirection.h"

#include <QGuiApplication>

void UseKitTextDirection(const SetupIni& ini) {
    if (KitTextDirection(ini) == Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
