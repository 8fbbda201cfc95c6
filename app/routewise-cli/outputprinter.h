#pragma once

#include "app/routewise-cli/reportfields.h"

#include <QStringList>

class QTextStream;

// Prints a command's result on standard output: "name: value" lines, or with --json one JSON
// object with the same fields. Text shows control characters escaped (see visibleText); JSON
// escapes them itself.
class OutputPrinter {
public:
    static constexpr const char* kMask = "********";

    OutputPrinter(QTextStream& out, bool json, bool showSecrets)
        : m_out(out)
        , m_json(json)
        , m_showSecrets(showSecrets) {}

    void printFields(const ReportFields& fields);
    // Text lines as they stand; in JSON an array of them under `name`.
    void printLines(const QString& name, const QStringList& lines);
    // One line per row, its values separated by tabs (a line break inside a value shows as
    // " | "); in JSON an array of objects under `name`, values as they are.
    void printRows(const QString& name, const QList<ReportFields>& rows);

private:
    QJsonValue shown(const ReportField& field) const;
    void printJson(const ReportFields& fields);

    QTextStream& m_out;
    bool m_json;
    bool m_showSecrets;
};
