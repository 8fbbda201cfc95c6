#include "app/routewise-cli/outputprinter.h"

#include "app/routewise-cli/visibletext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QString asText(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toInteger());
    return value.toString();
}

// "record.field" goes into the object "record".
void insertField(QJsonObject& object, const QString& name, const QJsonValue& value) {
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        object.insert(name, value);
        return;
    }
    const QString record = name.left(dot);
    QJsonObject inner = object.value(record).toObject();
    insertField(inner, name.mid(dot + 1), value);
    object.insert(record, inner);
}

QString onOneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    text.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    text.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return text;
}

} // namespace

QJsonValue OutputPrinter::shown(const ReportField& field) const {
    if (field.secret && !m_showSecrets)
        return QLatin1String(kMask);
    return field.value;
}

void OutputPrinter::printFields(const ReportFields& fields) {
    if (m_json) {
        printJson(fields);
        return;
    }
    for (const ReportField& field : fields)
        m_out << field.name << ": " << visibleText(asText(shown(field))) << '\n';
    m_out.flush();
}

void OutputPrinter::printLines(const QString& name, const QStringList& lines) {
    if (m_json) {
        printJson({ReportField{name, QJsonArray::fromStringList(lines)}});
        return;
    }
    for (const QString& line : lines)
        m_out << visibleText(line) << '\n';
    m_out.flush();
}

void OutputPrinter::printRows(const QString& name, const QList<ReportFields>& rows) {
    if (m_json) {
        QJsonArray array;
        for (const ReportFields& row : rows) {
            QJsonObject object;
            for (const ReportField& field : row)
                insertField(object, field.name, shown(field));
            array.append(object);
        }
        printJson({ReportField{name, array}});
        return;
    }
    for (const ReportFields& row : rows) {
        QStringList values;
        for (const ReportField& field : row)
            values << visibleText(onOneLine(asText(shown(field))));
        m_out << values.join(QLatin1Char('\t')) << '\n';
    }
    m_out.flush();
}

void OutputPrinter::printJson(const ReportFields& fields) {
    QJsonObject object;
    for (const ReportField& field : fields)
        insertField(object, field.name, shown(field));
    m_out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
    m_out.flush();
}
