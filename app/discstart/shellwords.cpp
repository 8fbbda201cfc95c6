#include "app/discstart/shellwords.h"

namespace {

class WordSplitter {
public:
    explicit WordSplitter(const QString& text)
        : m_text(text) {}

    QStringList split() {
        while (!atEnd())
            step();
        finishWord();
        return m_words;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }

    void step() {
        const QChar c = m_text[m_at++];
        if (c.isSpace()) {
            finishWord();
            return;
        }
        m_inWord = true;
        if (c == u'\'')
            takeSingleQuoted();
        else if (c == u'"')
            takeDoubleQuoted();
        else if (c == u'\\')
            takeEscaped();
        else
            m_word += c;
    }

    void takeSingleQuoted() {
        while (!atEnd() && m_text[m_at] != u'\'')
            m_word += m_text[m_at++];
        ++m_at;
    }

    void takeDoubleQuoted() {
        static const QString escapable = QStringLiteral("\"\\$`");
        while (!atEnd() && m_text[m_at] != u'"') {
            QChar c = m_text[m_at++];
            if (c == u'\\' && !atEnd() && escapable.contains(m_text[m_at]))
                c = m_text[m_at++];
            m_word += c;
        }
        ++m_at;
    }

    void takeEscaped() {
        if (!atEnd())
            m_word += m_text[m_at++];
    }

    void finishWord() {
        if (m_inWord)
            m_words.append(m_word);
        m_word.clear();
        m_inWord = false;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    QString m_word;
    bool m_inWord = false;
    QStringList m_words;
};

} // namespace

QStringList SplitShellWords(const QString& text) {
    return WordSplitter(text).split();
}
