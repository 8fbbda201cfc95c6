#include "utility/busyscope.h"

#include "utility/utilitypanel.h"

#include <QGuiApplication>

BusyScope::BusyScope(UtilityPanel& panel, std::initializer_list<QWidget*> buttons, bool hourglass)
    : m_panel(panel)
    , m_hourglass(hourglass) {
    ++m_panel.busy;
    for (QWidget* button : buttons) {
        if (button == nullptr || !button->isEnabled())
            continue;
        button->setEnabled(false);
        m_buttons.append(button);
    }
    if (m_hourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyScope::commandDone() {
    if (!m_hourglass)
        return;
    m_hourglass = false;
    QGuiApplication::restoreOverrideCursor();
}

BusyScope::~BusyScope() {
    for (const QPointer<QWidget>& button : m_buttons) {
        if (button)
            button->setEnabled(true);
    }
    if (m_hourglass)
        QGuiApplication::restoreOverrideCursor();
    if (--m_panel.busy == 0 && m_panel.whenIdle)
        m_panel.whenIdle();
}
