#include "messages/messagepictures.h"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace: Q_INIT_RESOURCE declares a global function.
static void initMessagePictures() {
    Q_INIT_RESOURCE(messagepictures);
}

namespace {

QString picturePath(const char* name) {
    initMessagePictures();
    return QStringLiteral(":/messages/pictures/") + QLatin1String(name) + QStringLiteral(".svg");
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
    QSvgRenderer renderer(picturePath(names[qBound(0, index, 3)]));
    const int side = qRound(32 * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

void PaintMessageDecoration(QPainter& painter, const QRectF& area) {
    QSvgRenderer renderer(picturePath("decoration"));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, area);
}
