#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// A mail client's or browser's prefs.js: one user_pref("name", value); line per setting.
// Lines that are not such a setting (the header comments, anything unknown) are kept as they
// stand, so an edit changes only the settings it sets.
class PrefsJs {
public:
    static PrefsJs parse(const QByteArray& text);
    QByteArray text() const;

    bool contains(const QString& name) const;
    // Empty when the setting is missing or not a string.
    QString stringValue(const QString& name) const;
    std::optional<qint64> intValue(const QString& name) const;
    // Every setting name, in file order.
    QList<QString> names() const;

    // False when the value cannot be written as a string literal (it holds a NUL).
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
};

// `value` as a double-quoted JavaScript string literal in UTF-8; nothing when it holds a NUL,
// which the clients refuse in their settings.
std::optional<QByteArray> jsStringLiteral(const QString& value);
