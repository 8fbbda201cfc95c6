/*
 * Draws a tooltip window that sizes itself to its text, keeps near the given point and hides by a
 * single-shot timer. showText does the measuring and placing, the label shows the text, and
 * paintEvent draws the box beneath it.
 */
#include "messages/roundedtooltip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kPadding = 7;
const QColor kFill(0xFF, 0xFB, 0xE6);
const QColor kOutline(0x8A, 0x7A, 0x40);
} // namespace

RoundedToolTip::RoundedToolTip(int maximumWidth, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
    , m_maximumWidth(maximumWidth) {
    setObjectName(QStringLiteral("roundedToolTip"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    m_label->setFont(font);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideAfterMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void RoundedToolTip::showText(const QPoint& globalPosition, const QString& text) {
    m_label->setText(text);
    const int inner = m_maximumWidth - 2 * kPadding;
    // Measured without wrapping first, to learn the text's natural width; a short text gets a
    // narrow box. With a limit of 200 the text may take 200 - 14 = 186 pixels, and longer text
    // wraps at that width.
    m_label->setWordWrap(false);
    int width = qMin(m_label->sizeHint().width(), inner);
    m_label->setWordWrap(true);
    const int height = m_label->heightForWidth(width);
    m_label->setGeometry(kPadding, kPadding - 1, width, height);
    resize(width + 2 * kPadding, height + 2 * kPadding - 2);

    QPoint at = globalPosition + QPoint(2, 18);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPosition)) {
        const QRect area = screen->availableGeometry();
        // Near the right or bottom edge the box is pulled back into the screen's available area.
        at.setX(qMin(at.x(), area.right() - this->width()));
        at.setY(qMin(at.y(), area.bottom() - this->height()));
    }
    move(at);
    show();
    // Starting again resets the countdown, so each new text gets the full time.
    m_hideTimer.start();
}

QString RoundedToolTip::text() const {
    return m_label->text();
}

void RoundedToolTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kOutline);
    painter.setBrush(kFill);
    // The half-pixel inset puts the one-pixel outline on pixel centres, inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
