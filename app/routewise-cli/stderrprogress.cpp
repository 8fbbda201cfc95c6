#include "app/routewise-cli/stderrprogress.h"

#include <QTextStream>

void StderrProgress::show(const QString& text, int /*maximum*/) {
    m_position = 0;
    m_err << text << '\n';
    m_err.flush();
}
