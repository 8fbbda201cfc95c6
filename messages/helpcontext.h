#pragma once

#include <QWidget>

// The help number of a control: the help topic shown while the pointer is over it in help-desk
// mode. Forms may change it while they run (Next reads "Skip" on one page).
inline void setHelpContext(QWidget* control, int helpNumber) {
    control->setProperty("helpContext", helpNumber);
}

inline int helpContext(const QWidget* control) {
    return control->property("helpContext").toInt();
}
