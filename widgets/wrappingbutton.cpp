#include "widgets/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kPadding = 8;
constexpr int kWrap = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

WrappingButton::WrappingButton(const QString& text, int width, QWidget* parent)
    : QPushButton(text, parent)
    , m_width(width) {
    setFixedWidth(width);
}

QRect WrappingButton::captionRect() const {
    return QRect(kPadding, 0, m_width - 2 * kPadding, height());
}

QSize WrappingButton::sizeHint() const {
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, m_width - 2 * kPadding, 1000), kWrap, this->text());
    return {m_width, std::max(27, text.height() + 2 * kPadding)};
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(captionRect(), kWrap, text());
}
