#include "feedback/formbackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void paintWash(QPainter& painter, const QSize& size) {
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0.0, QColor(0xe9, 0xf1, 0xfa));
    wash.setColorAt(1.0, QColor(0xfd, 0xfe, 0xff));
    painter.fillRect(QRect(QPoint(0, 0), size), wash);

    // A faint swell in the lower right corner.
    QPainterPath swell;
    const qreal w = size.width();
    const qreal h = size.height();
    swell.moveTo(w * 0.45, h);
    swell.cubicTo(w * 0.65, h * 0.80, w * 0.85, h * 0.92, w, h * 0.70);
    swell.lineTo(w, h);
    swell.closeSubpath();
    painter.fillPath(swell, QColor(0x2f, 0x78, 0xc4, 22));
}

void paintBand(QPainter& painter, const QSize& size) {
    const qreal w = size.width();
    const qreal bottom = FormBackground::kBandHeight;
    QPainterPath band;
    band.moveTo(0, 0);
    band.lineTo(w, 0);
    band.lineTo(w, bottom - 14);
    band.cubicTo(w * 0.70, bottom + 4, w * 0.35, bottom - 6, 0, bottom);
    band.closeSubpath();
    QLinearGradient blue(0, 0, w, 0);
    blue.setColorAt(0.0, QColor(0x17, 0x4a, 0x8b));
    blue.setColorAt(1.0, QColor(0x2f, 0x78, 0xc4));
    painter.fillPath(band, blue);

    QPainterPath edge;
    edge.moveTo(w, bottom - 8);
    edge.cubicTo(w * 0.70, bottom + 10, w * 0.35, bottom, 0, bottom + 6);
    painter.setPen(QPen(QColor(0x8c, 0xc2, 0x3f, 200), 2.0));
    painter.drawPath(edge);
}

} // namespace

FormBackground::FormBackground(bool withBand, QWidget* parent)
    : QWidget(parent)
    , m_withBand(withBand) {}

void FormBackground::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_picture = QPixmap(size() * devicePixelRatioF());
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintWash(painter, size());
    if (m_withBand)
        paintBand(painter, size());
}

void FormBackground::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
