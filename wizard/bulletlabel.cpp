#include "wizard/bulletlabel.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

BulletLabel::BulletLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setContentsMargins(kTextIndent, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMinimumHeight(kBulletSize + 1);
}

const QPixmap& BulletLabel::bullet() {
    static const QPixmap picture = [] {
        QPixmap drawn(kBulletSize, kBulletSize);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1f, 0x5f, 0xa8));
        painter.drawEllipse(QRectF(1, 1, 14, 14));
        QPainterPath arrow;
        arrow.moveTo(6, 4.5);
        arrow.lineTo(11.5, 8);
        arrow.lineTo(6, 11.5);
        arrow.closeSubpath();
        painter.setBrush(Qt::white);
        painter.drawPath(arrow);
        return drawn;
    }();
    return picture;
}

void BulletLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    const int top = qMax(0, (fontMetrics().height() - kBulletSize) / 2);
    // Before the text: at the right, right to left.
    const QRect place(0, top, kBulletSize, kBulletSize);
    painter.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), place), bullet());
}

void BulletLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit entered();
}

void BulletLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit left();
}
