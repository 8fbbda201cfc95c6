/*
 * Reads and edits a preferences file of user_pref lines while keeping the lines it does not change
 * byte for byte. PrefsJs::parse stores each raw line and, where LineReader recognises a whole
 * setting, its name and value as well. Lookups use the parsed part and text() writes the raw part,
 * so setLine must replace both together. The comment state carried from line to line decides which
 * lines count as code and whether a new one may be appended.
 */
#include "pc/prefsjs.h"

#include "pc/prefsjsscan.h"

namespace {

// Reads one setting line: user_pref("name", value); with optional blanks and a trailing
// comment. Anything else is not a setting.
class LineReader {
public:
    // Keeps a reference, so the text must outlive the reader; parse() holds it in a local variable
    // for that reason.
    explicit LineReader(const QString& text)
        : m_text(text) {}

    // The outputs may already be filled when this returns false, so the caller must discard them
    // then.
    bool readSetting(QString& name, std::optional<QString>& string, std::optional<qint64>& number) {
        if (!word(QStringLiteral("user_pref")) || !symbol(u'('))
            return false;
        const std::optional<QString> key = stringLiteral();
        if (!key || key->isEmpty() || !symbol(u','))
            return false;
        name = *key;
        blanks();
        const bool quoted = peek() == u'"' || peek() == u'\'';
        if (quoted)
            string = stringLiteral();
        // For true and false neither `string` nor `number` is set; the line still counts as a
        // setting.
        const bool value = quoted ? string.has_value() : readScalar(number);
        if (!value || !symbol(u')') || !symbol(u';'))
            return false;
        blanks();
        // Only a // comment may follow the semicolon. A line with a second user_pref after the
        // first is not taken as a setting.
        return atEnd() || m_text.mid(m_pos).startsWith(QStringLiteral("//"));
    }

private:
    // Past the end this gives a null character, which matches none of the symbols asked for, so
    // truncated lines fail without a bounds check in each caller.
    QChar peek() const { return m_pos < m_text.size() ? m_text.at(m_pos) : QChar(); }
    bool atEnd() const { return m_pos >= m_text.size(); }
    void blanks() {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }
    bool symbol(QChar c) {
        blanks();
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }
    bool word(const QString& w) {
        blanks();
        if (!m_text.mid(m_pos).startsWith(w))
            return false;
        m_pos += w.size();
        return true;
    }
    bool readScalar(std::optional<qint64>& number) {
        if (word(QStringLiteral("true")) || word(QStringLiteral("false")))
            return true;
        qsizetype end = m_pos;
        if (end < m_text.size() && (m_text.at(end) == u'-' || m_text.at(end) == u'+'))
            ++end;
        while (end < m_text.size() && m_text.at(end).isDigit())
            ++end;
        bool ok = false;
        // Fails on a lone sign, on no digits and on values beyond 64 bits. For 3.5 it takes the 3,
        // and the line is then refused because a dot stands where the closing parenthesis should
        // be.
        const qint64 value = m_text.mid(m_pos, end - m_pos).toLongLong(&ok);
        if (!ok)
            return false;
        m_pos = end;
        number = value;
        return true;
    }
    std::optional<uint> hex(int digits) {
        bool ok = false;
        const uint value = m_text.mid(m_pos, digits).toUInt(&ok, 16);
        // mid() returns a shorter piece near the end, which could still convert; the length test
        // refuses it.
        if (!ok || m_pos + digits > m_text.size())
            return std::nullopt;
        m_pos += digits;
        return value;
    }
    std::optional<QString> stringLiteral() {
        blanks();
        const QChar quote = peek();
        if (quote != u'"' && quote != u'\'')
            return std::nullopt;
        ++m_pos;
        QString out;
        // Only the quote that opened the literal ends it, so 'say "hi"' keeps its inner quotes.
        while (!atEnd() && peek() != quote) {
            const QChar c = m_text.at(m_pos++);
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (!escape(out))
                return std::nullopt;
        }
        if (atEnd())
            return std::nullopt;
        ++m_pos;
        return out;
    }
    bool escape(QString& out) {
        if (atEnd())
            return false;
        const QChar c = m_text.at(m_pos++);
        std::optional<uint> code;
        if (c == u'n')
            code = '\n';
        else if (c == u'r')
            code = '\r';
        else if (c == u'x')
            code = hex(2);
        else if (c == u'u')
            code = hex(4);
        else
            code = c.unicode();
        if (!code)
            return false;
        out += QChar(static_cast<char16_t>(*code));
        return true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
};

QByteArray settingLine(const QByteArray& name, const QByteArray& literal) {
    return "user_pref(" + name + ", " + literal + ");";
}

} // namespace

std::optional<QByteArray> jsStringLiteral(const QString& value) {
    QByteArray out = "\"";
    QString plain; // runs of ordinary text, so surrogate pairs stay whole in UTF-8
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // A null character has no form here; both setters pass the refusal on as false.
        if (u == 0)
            return std::nullopt;
        const bool ordinary = u >= 0x20 && u != 0x7f && u != u'\\' && u != u'"';
        if (ordinary) {
            plain += c;
            continue;
        }
        out += plain.toUtf8();
        plain.clear();
        if (u == u'\\' || u == u'"')
            out += '\\' + QByteArray(1, static_cast<char>(u));
        else if (u == u'\n')
            out += "\\n";
        else if (u == u'\r')
            out += "\\r";
        else
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return out + plain.toUtf8() + '"';
}

PrefsJs PrefsJs::parse(const QByteArray& text) {
    PrefsJs prefs;
    const QList<QByteArray> lines = text.split('\n');
    PrefsJsContext context;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Text that ends in a newline splits into one extra empty piece. Keeping it would make
        // text() add a blank line on each round trip.
        if (i == lines.size() - 1 && lines.at(i).isEmpty())
            break;
        Line line;
        line.raw = lines.at(i);
        // Taken before the scan moves the context on: what matters is the state in which the line
        // begins.
        const bool live = context.inCode();
        context = scanPrefsJsLine(line.raw, context);
        const QString decoded = live ? QString::fromUtf8(line.raw) : QString();
        QString name;
        if (live && LineReader(decoded).readSetting(name, line.string, line.number)) {
            line.name = name;
        } else {
            // A line such as user_pref("a", 5 has already stored its number when the missing
            // parenthesis makes it fail.
            line.string.reset();
            line.number.reset();
        }
        prefs.m_lines.append(line);
    }
    prefs.m_endsInCode = context.inCode();
    return prefs;
}

QByteArray PrefsJs::text() const {
    QByteArray out;
    for (const Line& line : m_lines)
        out += line.raw + '\n';
    return out;
}

const PrefsJs::Line* PrefsJs::find(const QString& name) const {
    const Line* found = nullptr;
    for (const Line& line : m_lines) {
        // Runs through to the end without stopping at the first match, so a later duplicate wins.
        if (line.name == name)
            found = &line; // the client takes the last one
    }
    return found;
}

bool PrefsJs::contains(const QString& name) const {
    return find(name) != nullptr;
}

QString PrefsJs::stringValue(const QString& name) const {
    const Line* line = find(name);
    // Empty also for a missing name or a value that is not a string; contains() tells a missing
    // name apart.
    return line && line->string ? *line->string : QString();
}

std::optional<qint64> PrefsJs::intValue(const QString& name) const {
    const Line* line = find(name);
    return line ? line->number : std::nullopt;
}

QList<QString> PrefsJs::names() const {
    QList<QString> out;
    for (const Line& line : m_lines) {
        if (!line.name.isEmpty())
            out.append(line.name);
    }
    return out;
}

bool PrefsJs::setLine(const QString& name, const QByteArray& literal, Line parsed) {
    const std::optional<QByteArray> key = jsStringLiteral(name);
    // Lines without a setting carry an empty name, so the loop below would treat them as
    // duplicates and delete them.
    if (!key || name.isEmpty())
        return false;
    parsed.name = name;
    parsed.raw = settingLine(*key, literal);
    qsizetype kept = -1;
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (m_lines.at(i).name != name)
            continue;
        if (kept >= 0)
            m_lines.removeAt(kept);
        kept = i;
    }
    // A new line goes in only if the file ends in code; otherwise it would land inside an open
    // comment. In that case nothing has been changed.
    if (kept >= 0)
        m_lines[kept] = parsed;
    else if (m_endsInCode)
        m_lines.append(parsed);
    else
        return false;
    return true;
}

bool PrefsJs::setString(const QString& name, const QString& value) {
    const std::optional<QByteArray> literal = jsStringLiteral(value);
    if (!literal)
        return false;
    Line line;
    line.string = value;
    return setLine(name, *literal, line);
}

bool PrefsJs::setInt(const QString& name, qint64 value) {
    Line line;
    line.number = value;
    return setLine(name, QByteArray::number(value), line);
}

bool PrefsJs::setBool(const QString& name, bool value) {
    // The empty Line matches what parse() stores for true and false: a name, but neither string
    // nor number.
    return setLine(name, value ? "true" : "false", Line{});
}
