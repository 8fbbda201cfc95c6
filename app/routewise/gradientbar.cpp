#include "app/routewise/gradientbar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

namespace {

constexpr int kSteps = 100;
const QColor kBand(0x2f, 0x6d, 0xb5);
const QColor kTrack(0xe4, 0xec, 0xf5);

} // namespace

GradientBar::GradientBar(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this)) {
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &GradientBar::step);
}

void GradientBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer->start();
}

void GradientBar::hideEvent(QHideEvent* event) {
    m_timer->stop();
    QWidget::hideEvent(event);
}

void GradientBar::step() {
    m_phase = (m_phase + 1) % kSteps;
    update();
}

void GradientBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(kBand.darker(120));
    painter.setBrush(kTrack);
    painter.drawRoundedRect(track, 3, 3);
    // The band runs from just before the left edge to just past the right one.
    const qreal bandWidth = width() / 3.0;
    const qreal left = -bandWidth + (width() + bandWidth) * m_phase / kSteps;
    QLinearGradient gradient(left, 0, left + bandWidth, 0);
    gradient.setColorAt(0, kTrack);
    gradient.setColorAt(0.5, kBand);
    gradient.setColorAt(1, kTrack);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.setClipRect(track.adjusted(1, 1, -1, -1));
    painter.drawRect(QRectF(left, 0, bandWidth, height()));
}
