/*
 * Runs the Qt events already pending and returns without waiting for more.
 */
#include "kit/preview/previewseams.h"

#include <QCoreApplication>

void StillPacer::processMessages() {
    QCoreApplication::processEvents();
}
