/*
 * Turns the Enter and Leave events of watched widgets into calls on the hint window, by way of the
 * same two methods that dialogs call by number.
 */
#include "messages/helphover.h"

#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/tfrmapplicationhints.h"

#include <QEvent>

HelpHover::HelpHover(const AppContext& context, TfrmApplicationHints* hints, QString helpFile,
                     QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_hints(hints)
    , m_helpFile(std::move(helpFile)) {}

void HelpHover::watch(QWidget* control, int helpNumber) {
    // The default of -1 keeps the number the control already has; 0 is a number like others, and
    // what helpContext reads from a control never given one.
    if (helpNumber >= 0)
        setHelpContext(control, helpNumber);
    control->installEventFilter(this);
}

void HelpHover::componentMouseEnter(QWidget* control) {
    showTopic(helpContext(control));
}

void HelpHover::componentMouseLeave(QWidget*) {
    showDefaultHint();
}

void HelpHover::showTopic(int helpNumber) {
    // Tested at each hover: m_hints turns null once the window is destroyed.
    if (!m_context.HelpDeskMode || m_hints == nullptr)
        return;
    m_hints->showControlHint(helpNumber, m_helpFile);
}

void HelpHover::showDefaultHint() {
    if (!m_context.HelpDeskMode || m_hints == nullptr)
        return;
    m_hints->ShowDefaultHint();
}

bool HelpHover::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control != nullptr && event->type() == QEvent::Enter)
        componentMouseEnter(control);
    else if (control != nullptr && event->type() == QEvent::Leave)
        componentMouseLeave(control);
    return QObject::eventFilter(watched, event);
}
