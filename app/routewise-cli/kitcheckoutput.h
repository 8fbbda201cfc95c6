#pragma once

#include <QByteArray>
#include <QString>

struct KitCheckReport;

// One line per finding, "level: file: where: text" (a misfit names its window before the
// text), then a summary line. Control characters from the
// kit show escaped, so a hostile kit cannot drive the terminal.
QString kitReportText(const KitCheckReport& report);

// {"kit": ..., "clean": bool, "missing": n, "warnings": n, "misfits": n, "findings": [{"level",
// "file", "where", "text"}]}; a misfit's finding adds "window" and "overflow" (pixels).
QByteArray kitReportJson(const KitCheckReport& report);
