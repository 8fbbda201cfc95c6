#include "linkwell/linkwellpictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kSky(0x5B, 0x8F, 0xD0);

// Three sites on a ring, joined to a centre, scaled into `area`.
void drawSites(QPainter& painter, const QRectF& area) {
    const QPointF centre = area.center();
    const qreal radius = qMin(area.width(), area.height()) * 0.34;
    const QPointF sites[] = {centre + QPointF(0, -radius),
                             centre + QPointF(radius * 0.87, radius * 0.5),
                             centre + QPointF(-radius * 0.87, radius * 0.5)};
    painter.setPen(QPen(QColor(255, 255, 255, 200), qMax(1.5, radius / 12)));
    for (const QPointF& site : sites)
        painter.drawLine(centre, site);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const qreal dot = radius / 4.5;
    for (const QPointF& site : sites)
        painter.drawEllipse(site, dot, dot);
    painter.setBrush(QColor(0xF2, 0xA9, 0x00));
    painter.drawEllipse(centre, dot * 1.3, dot * 1.3);
}

} // namespace

QPixmap linkwellLogonPicture() {
    QPixmap picture(87, 87);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 87, 87);
    fill.setColorAt(0, kSky);
    fill.setColorAt(1, kNavy);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 85, 85), 14, 14);
    drawSites(painter, QRectF(4, 4, 79, 79));
    return picture;
}

QPixmap linkwellSidePicture(int height) {
    QPixmap picture(140, qMax(height, 1));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, kSky);
    fill.setColorAt(1, kNavy);
    painter.fillRect(picture.rect(), fill);
    drawSites(painter, QRectF(10, 40, 120, 120));
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(17);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, 175, 140, 24), Qt::AlignCenter, QStringLiteral("Linkwell"));
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(0, 199, 140, 18), Qt::AlignCenter, QStringLiteral("site to site"));
    return picture;
}
