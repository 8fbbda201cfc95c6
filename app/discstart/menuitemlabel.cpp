#include "app/discstart/menuitemlabel.h"

#include "app/discstart/launcherpictures.h"
#include "messages/pressableaccessible.h"
#include "widgets/pressgesture.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kPictureGap = 10;
constexpr int kVerticalPadding = 4;
constexpr int kHintGap = 12;

// Hints are plain operator text; as rich text they wrap inside the narrow hint window.
QString hintMarkup(const QString& hint) {
    if (hint.isEmpty())
        return {};
    return QStringLiteral("<p>") + hint.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

MenuItemLabel::MenuItemLabel(int tag, const QString& caption, const QString& hint, QWidget* parent)
    : QLabel(caption, parent)
    , m_tag(tag) {
    setObjectName(QStringLiteral("MenuItem") + QString::number(tag));
    setCursor(Qt::PointingHandCursor);
    setToolTip(hintMarkup(hint));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    const int height = qMax(TLauncherPictureList::kSize, fontMetrics().height());
    setFixedHeight(height + kVerticalPadding);
    setIndent(TLauncherPictureList::kSize + kPictureGap);
    // Polished before it takes focus: a label that takes focus makes a text editor's machinery
    // for its caption, which this entry draws itself.
    ensurePolished();
    setFocusPolicy(Qt::StrongFocus);
    // Before the name: naming makes the reader's interface, which must already be a button.
    exposeAsButton(this);
    setAccessibleName(caption);
}

void MenuItemLabel::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void MenuItemLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, (height() - TLauncherPictureList::kSize) / 2, m_picture);
    QRect textRect = rect().adjusted(indent(), 0, 0, 0);
    painter.setPen(m_hovered ? palette().color(QPalette::Link) : palette().color(QPalette::Text));
    QFont textFont = font();
    textFont.setUnderline(m_hovered);
    painter.setFont(textFont);
    const QString shown =
        QFontMetrics(textFont).elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (!hasFocus())
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MenuItemLabel::keyPressEvent(QKeyEvent* event) {
    if (isPressKey(event)) {
        emit clicked(m_tag);
        return;
    }
    QLabel::keyPressEvent(event);
}

// Past the label's own handling, which would make that machinery at the first focus.
void MenuItemLabel::focusInEvent(QFocusEvent* event) {
    update();
    QFrame::focusInEvent(event);
}

void MenuItemLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QFrame::focusOutEvent(event);
}

// The hint shows beside the page's captions, level with its entry, not under the pointer,
// where it would cover the next entry's caption.
bool MenuItemLabel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return QLabel::event(event);
    int captionsEnd = captionEnd();
    if (parentWidget() != nullptr) {
        for (const MenuItemLabel* entry : parentWidget()->findChildren<MenuItemLabel*>())
            captionsEnd = qMax(captionsEnd, entry->x() + entry->captionEnd() - x());
    }
    QToolTip::showText(mapToGlobal(QPoint(captionsEnd + kHintGap, 0)), toolTip(), this, rect());
    return true;
}

int MenuItemLabel::captionEnd() const {
    return qMin(width(), indent() + fontMetrics().horizontalAdvance(text()));
}

void MenuItemLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (endsClick(this, event))
        emit clicked(m_tag);
    QLabel::mouseReleaseEvent(event);
}

void MenuItemLabel::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QLabel::enterEvent(event);
}

void MenuItemLabel::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QLabel::leaveEvent(event);
}
