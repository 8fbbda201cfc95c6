#include "config/setupini.h"

#include "config/datafiletext.h"

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QStringTokenizer>
#include <QStringView>

namespace {

// A file that is refused (no regular file, far too large) reads as missing.
QString readFileText(const QString& path) {
    QByteArray bytes;
    if (readDataFile(path, &bytes) != DataFileRead::Read)
        return {};
    return decodeDataFileText(bytes);
}

QString stripQuotes(QStringView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2).toString();
    return value.toString();
}

bool isSectionLine(QStringView line) {
    return line.startsWith(u'[');
}

QStringView sectionName(QStringView line) {
    const qsizetype close = line.indexOf(u']');
    return (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).trimmed();
}

// The first matching key of the first matching section, as the profile reader has it.
bool findValue(const QString& text, const QString& section, const QString& key, QString* value) {
    bool inSection = false;
    bool sectionSeen = false;
    // Line by line in place: every read goes through the whole file, so no list of its lines.
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        line = line.trimmed();
        if (isSectionLine(line)) {
            if (sectionSeen && inSection)
                return false;
            inSection = sectionName(line).compare(section, Qt::CaseInsensitive) == 0;
            sectionSeen = sectionSeen || inSection;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        if (line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        *value = stripQuotes(line.sliced(equals + 1).trimmed()).left(SetupIni::kMaxValueLength);
        return true;
    }
    return false;
}

} // namespace

// Each section's keys by their case-folded names; of a section or key written twice, the first.
struct SetupIni::Held {
    QHash<QString, QHash<QString, QString>> sections;

    explicit Held(const QString& text) {
        QString current;
        bool collecting = false;
        for (QStringView line : QStringTokenizer(text, u'\n')) {
            line = line.trimmed();
            if (isSectionLine(line)) {
                current = sectionName(line).toString().toCaseFolded();
                // A section written again is never reached: the first one ends the search.
                collecting = !sections.contains(current);
                if (collecting)
                    sections.insert(current, {});
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (!collecting || equals < 0)
                continue;
            QHash<QString, QString>& keys = sections[current];
            const QString key = line.first(equals).trimmed().toString().toCaseFolded();
            if (!keys.contains(key))
                keys.insert(
                    key,
                    stripQuotes(line.sliced(equals + 1).trimmed()).left(SetupIni::kMaxValueLength));
        }
    }

    bool find(const QString& section, const QString& key, QString* value) const {
        const auto keys = sections.constFind(section.toCaseFolded());
        if (keys == sections.constEnd())
            return false;
        const auto found = keys->constFind(key.toCaseFolded());
        if (found == keys->constEnd())
            return false;
        *value = *found;
        return true;
    }
};

SetupIni::SetupIni(QString filePath, QLocale locale)
    : m_filePath(std::move(filePath))
    , m_locale(std::move(locale)) {
    m_locale.setNumberOptions(QLocale::RejectGroupSeparator);
}

SetupIni SetupIni::heldNow() const {
    SetupIni held = *this;
    held.m_held = std::make_shared<const Held>(readFileText(m_filePath));
    return held;
}

QString SetupIni::readString(const QString& section, const QString& key,
                             const QString& defaultValue) const {
    QString value;
    const bool found = m_held ? m_held->find(section, key, &value)
                              : findValue(readFileText(m_filePath), section, key, &value);
    if (!found)
        return defaultValue.left(kMaxValueLength);
    return value;
}

int SetupIni::readCount(const QString& section, const QString& key, int defaultValue) const {
    return std::min(readInteger(section, key, defaultValue), kMaxCount);
}

int SetupIni::readInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = 0;
    return parseIniInteger(readString(section, key), &value) ? value : defaultValue;
}

double SetupIni::readFloat(const QString& section, const QString& key, double defaultValue) const {
    const QString text = readString(section, key);
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    const double value = m_locale.toDouble(text, &ok);
    return ok ? value : defaultValue;
}

bool SetupIni::readFlag(const QString& section, const QString& key,
                        const QString& defaultValue) const {
    return readString(section, key, defaultValue) == QLatin1String("True");
}

bool parseIniInteger(const QString& text, int* value) {
    QStringView digits(text);
    int base = 10;
    if (digits.startsWith(u'$')) {
        digits = digits.sliced(1);
        base = 16;
    } else if (digits.size() > 2 && digits.startsWith(u'0') &&
               (digits[1] == u'x' || digits[1] == u'X')) {
        digits = digits.sliced(2);
        base = 16;
    }
    if (digits.isEmpty() || (base == 16 && (digits.front() == u'-' || digits.front() == u'+')))
        return false;
    bool ok = false;
    const int parsed = digits.toInt(&ok, base);
    if (!ok)
        return false;
    *value = parsed;
    return true;
}

QString ExpandLineBreaks(const QString& text) {
    static const QString marker = QStringLiteral("#13#10");
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        result += QStringView(text).sliced(from, at - from);
        result += QStringLiteral("\r\n");
        from = qMin(text.size(), at + marker.size() + 1);
    }
    result += QStringView(text).sliced(from);
    return result;
}
