#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// A mail client's or browser's prefs.js: one user_pref("name", value); line per setting.
// Lines that are not such a setting (the header comments, anything unknown) are kept as they
// stand, so an edit changes only the settings it sets. A line inside a /* */ comment or a
// string is no setting, whatever it looks like: the clients skip it.
class PrefsJs {
public:
    static PrefsJs parse(const QByteArray& text);
    QByteArray text() const;

    bool contains(const QString& name) const;
    // Empty when the setting is missing or not a string.
    QString stringValue(const QString& name) const;
    std::optional<qint64> intValue(const QString& name) const;
    // False when the file ends inside a /* */ comment or a string: a setting added at its end
    // would be lost in it.
    bool endsInCode() const { return m_endsInCode; }
    // Every setting name, in file order.
    QList<QString> names() const;

    // False when the value cannot be written as a string literal (it holds a NUL), or when a
    // new line would land inside a comment or string the file leaves open.
    bool setString(const QString& name, const QString& value);
    bool setInt(const QString& name, qint64 value);
    bool setBool(const QString& name, bool value);

private:
    struct Line {
        QByteArray raw;
        QString name; // empty for a line that is not a setting
        std::optional<QString> string;
        std::optional<qint64> number;
    };

    bool setLine(const QString& name, const QByteArray& literal, Line parsed);
    const Line* find(const QString& name) const;

    QList<Line> m_lines;
    bool m_endsInCode = true;
};

// `value` as a double-quoted JavaScript string literal in UTF-8; nothing when it holds a NUL,
// which the clients refuse in their settings.
std::optional<QByteArray> jsStringLiteral(const QString& value);
