#include "messages/activityindicator.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int kStepMs = 100;

} // namespace

ActivityIndicator::ActivityIndicator(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("activityIndicator"));
    m_clock.start();
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

int ActivityIndicator::leadingDot() const {
    return static_cast<int>((m_clock.elapsed() / kStepMs) % kDots);
}

void ActivityIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal side = qMin(width(), height());
    const qreal dot = side / 5.0;
    const qreal radius = side / 2.0 - dot / 2.0 - 0.5;
    const QPointF centre = QRectF(rect()).center();
    const int lead = leadingDot();
    QColor colour = palette().color(QPalette::Highlight);
    for (int i = 0; i < kDots; ++i) {
        // The leading dot is solid; those behind it fade.
        const int behind = (lead - i + kDots) % kDots;
        colour.setAlphaF(1.0 - behind * 0.8 / kDots);
        painter.setBrush(colour);
        const qreal angle = 2 * M_PI * i / kDots - M_PI / 2;
        const QPointF at = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        painter.drawEllipse(at, dot / 2, dot / 2);
    }
}

void ActivityIndicator::showEvent(QShowEvent* event) {
    m_timer.start();
    QWidget::showEvent(event);
}

void ActivityIndicator::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}
