#pragma once

#include "kit/preview/kitpreviewer.h"

#include <QByteArray>
#include <QList>

// index.html of a preview: each picture with its window, page and the kit file, section or
// message its texts come from. Every kit text in it is HTML-escaped.
QByteArray contactSheet(const QString& kitDir, const QList<PreviewShot>& shots);
