#pragma once

#include <initializer_list>

#include <QList>
#include <QPointer>
#include <QWidget>

struct UtilityPanel;

// One operation of a page, from its first wait to its end: the buttons that could start it
// again or close the window are disabled, the hourglass shows, and the window's close waits.
// Everything comes back on every way out.
class BusyScope final {
public:
    BusyScope(UtilityPanel& panel, std::initializer_list<QWidget*> buttons, bool hourglass = true);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // The router command has returned: the hourglass goes before the result message shows.
    // The buttons stay disabled until the scope ends.
    void commandDone();

private:
    UtilityPanel& m_panel;
    QList<QPointer<QWidget>> m_buttons;
    bool m_hourglass;
};
