/*
 * Watches the whole application's events and answers those of one window's controls with a shared
 * rounded tooltip. A ToolTip event shows the first one; after that Enter switches it between
 * controls, while Leave starts a short timer that hides it unless another control takes over.
 */
#include "messages/roundedtooltips.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>

namespace {
// A pointer that leaves a control for the next one gets this long before the tooltip goes.
constexpr int kLeaveGraceMs = 120;
} // namespace

RoundedToolTips::RoundedToolTips(QWidget* window, int maximumWidth)
    : QObject(window)
    , m_window(window)
    , m_tip(maximumWidth) {
    m_leaveTimer.setSingleShot(true);
    m_leaveTimer.setInterval(kLeaveGraceMs);
    connect(&m_leaveTimer, &QTimer::timeout, &m_tip, &QWidget::hide);
    qApp->installEventFilter(this);
}

bool RoundedToolTips::belongs(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The window itself is left out, as are widgets of other windows, the tooltip among them.
    return widget != nullptr && m_window != nullptr && widget != m_window &&
           widget->window() == m_window;
}

void RoundedToolTips::showFor(QWidget* control, const QPoint& globalPosition) {
    // Cancels the hiding that leaving the previous control began, which would otherwise take down
    // the new tooltip.
    m_leaveTimer.stop();
    m_shownFor = control;
    m_tip.showText(globalPosition, control->toolTip());
}

bool RoundedToolTips::eventFilter(QObject* watched, QEvent* event) {
    if (!belongs(watched))
        return false;
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        if (control->toolTip().isEmpty())
            return false;
        showFor(control, static_cast<QHelpEvent*>(event)->globalPos());
        // Consumed, so that Qt does not show its own tooltip as well.
        return true;
    case QEvent::Enter:
        if (m_tip.isVisible() && !control->toolTip().isEmpty())
            showFor(control, QCursor::pos());
        return false;
    case QEvent::Leave:
        // Leaving a control other than the one shown must not hide the tooltip.
        if (control == m_shownFor)
            m_leaveTimer.start();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        m_tip.hide();
        return false;
    default:
        return false;
    }
}
