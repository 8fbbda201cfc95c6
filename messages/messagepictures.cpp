#include "messages/messagepictures.h"

#include <QImageReader>
#include <QPainter>

// Outside any namespace: Q_INIT_RESOURCE declares a global function.
static void initMessagePictures() {
    Q_INIT_RESOURCE(messagepictures);
}

namespace {

QString picturePath(const char* name) {
    initMessagePictures();
    return QStringLiteral(":/messages/pictures/") + QLatin1String(name) + QStringLiteral(".svg");
}

// Drawn by Qt's SVG image plug-in, which maps the SVG library only when a message first shows.
QImage renderPicture(const char* name, const QSize& size) {
    QImageReader reader(picturePath(name), "svg");
    reader.setScaledSize(size);
    return reader.read();
}

} // namespace

int MessagePictureIndex(TUserMessageType type) {
    switch (type) {
    case TUserMessageType::tmConferm:
        return 0;
    case TUserMessageType::tmInfo:
        return 1;
    case TUserMessageType::tmWarning:
        return 2;
    case TUserMessageType::tmError:
        break;
    }
    return 3;
}

QPixmap MessagePicture(int index, qreal devicePixelRatio) {
    static const char* const names[] = {"confirm", "info", "warning", "error"};
    const int side = qRound(32 * devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(renderPicture(names[qBound(0, index, 3)], {side, side}));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Stretched to the area, at the device's own resolution.
void PaintMessageDecoration(QPainter& painter, const QRectF& area) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage image = renderPicture("decoration", (area.size() * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    painter.drawImage(area, image);
}
