// The wizard window's frame: dragging, the help-desk companions docked to it, and the keys that
// enable Next.
#include "config/appcontext.h"
#include "messages/helptopic.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "wizard/tfrmwizzard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kWelcomeHelp = 6;

} // namespace

bool TfrmWizzard::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        m_heldKeys.clear();
    return QWidget::event(event);
}

void TfrmWizzard::FormActivate() {
    if (m_context.HelpDeskMode && !m_helpDeskInfo)
        showCompanions();
}

void TfrmWizzard::showCompanions() {
    m_helpDeskInfo = std::make_unique<TfrmHelpDeskInfo>(m_context);
    dockCompanions();
    m_helpDeskInfo->show();
    if (m_hints)
        m_hints->show();
    m_helpDeskInfo->showHelpTopic(kWelcomeHelp, WizardHelpFile());
}

// The information window's folded title on the wizard's top edge, the hint window as high as the
// wizard against its right edge.
void TfrmWizzard::dockCompanions() {
    if (m_helpDeskInfo)
        m_helpDeskInfo->dockAbove(this);
    if (m_hints) {
        m_hints->resize(m_hints->width(), frameGeometry().height());
        m_hints->dockBeside(this);
    }
}

void TfrmWizzard::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_context.HelpDeskMode && m_helpDeskInfo)
        dockCompanions();
}

// Every bare part of the window, the title bar and the welcome picture pass their presses on
// to here. On Wayland only the compositor can move a window, so it is asked to; elsewhere the
// window follows the pointer itself (Qt 6.4 hands X11 window managers the press's position in
// the window instead of on the screen, and the window jumps).
void TfrmWizzard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    panelTitelMouseDown(event);
}

void TfrmWizzard::panelTitelMouseDown(QMouseEvent* event) {
    event->accept();
    const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    if (wayland && windowHandle() != nullptr && windowHandle()->startSystemMove())
        return;
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - pos();
}

void TfrmWizzard::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPosition().toPoint() - m_dragOffset);
}

void TfrmWizzard::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    if (m_context.HelpDeskMode && m_helpDeskInfo)
        dockCompanions();
}

// The application-wide filter sees the keys of `control`; the mark tells them apart.
void TfrmWizzard::watchNextKeys(QWidget* control) {
    control->setProperty("wizardNextKeys", true);
}

// Key events of the whole application feed the held keys; the check runs once the queue is
// empty, which is when the application becomes idle.
bool TfrmWizzard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
        if (type == QEvent::KeyPress)
            m_heldKeys.pressed(key->key(), key->nativeVirtualKey());
        else
            m_heldKeys.released(key->key(), key->nativeVirtualKey());
    }
    if (!m_idleCheckQueued) {
        m_idleCheckQueued = true;
        QTimer::singleShot(0, this, &TfrmWizzard::IdleKeyCheck);
    }
    if (type == QEvent::KeyPress && watched->isWidgetType() &&
        watched->property("wizardNextKeys").toBool())
        btnNextKeyDown(key);
    return QWidget::eventFilter(watched, event);
}

void TfrmWizzard::btnNextKeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F12 && modifiers == Qt::ShiftModifier)
        letNextGoOn();
}

// The keys let Next go on as the page would; the page is told, so it knows.
void TfrmWizzard::letNextGoOn() {
    if (auto* current = qobject_cast<WizardPage*>(wizzardBook->currentWidget())) {
        current->setComplete(true);
        return;
    }
    btnNext->setEnabled(true);
}

void TfrmWizzard::IdleKeyCheck() {
    m_idleCheckQueued = false;
    if (m_heldKeys.leftShiftAndF8())
        letNextGoOn();
}
