#pragma once

#include <QByteArray>
#include <QString>

struct KitCheckReport;

// One line per finding, "file: where: text", then a summary line. Control characters from the
// kit show escaped, so a hostile kit cannot drive the terminal.
QString kitReportText(const KitCheckReport& report);

// {"kit": ..., "clean": bool, "missing": n, "warnings": n, "findings": [{"level", "file",
// "where", "text"}]}
QByteArray kitReportJson(const KitCheckReport& report);
