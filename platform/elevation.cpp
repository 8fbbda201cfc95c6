#include "platform/elevation.h"

#include <QStandardPaths>

QString elevationProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("pkexec"));
}

bool IsVistaOrLater() {
    return !elevationProgram().isEmpty();
}
