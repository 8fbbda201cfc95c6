#include "utility/menupicturelabel.h"

#include "messages/pressableaccessible.h"
#include "widgets/pressgesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kWidth = 177;
constexpr int kHeight = 128;
constexpr int kGap = 4;

} // namespace

MenuPictureLabel::MenuPictureLabel(int tag, QWidget* parent)
    : QWidget(parent)
    , m_tag(tag) {
    setFixedSize(kWidth, kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont bold = font();
    bold.setPointSize(10);
    bold.setBold(true);
    setFont(bold);
    exposeAsButton(this);
}

void MenuPictureLabel::setCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void MenuPictureLabel::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void MenuPictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int top = 0;
    if (!m_picture.isNull()) {
        const QSize size = m_picture.deviceIndependentSize().toSize();
        painter.drawPixmap((width() - size.width()) / 2, 0, m_picture);
        top = size.height() + kGap;
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, top, width(), height() - top),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_caption);
    if (!hasFocus())
        return;
    QPen frame(palette().color(QPalette::Highlight), 2, Qt::DashLine);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void MenuPictureLabel::keyPressEvent(QKeyEvent* event) {
    if (isPressKey(event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuPictureLabel::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void MenuPictureLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void MenuPictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (endsClick(this, event))
        emit clicked();
}
