#pragma once

#include "messages/tusermessages.h"

#include <QPixmap>
#include <QRectF>

class QPainter;

// The message dialog's image list, built into the program: 0 confirmation, 1 information,
// 2 warning, 3 error.
int MessagePictureIndex(TUserMessageType type);
QPixmap MessagePicture(int index, qreal devicePixelRatio = 1.0);

// The decorative picture along the bottom of the dialog, stretched into `area`.
void PaintMessageDecoration(QPainter& painter, const QRectF& area);
