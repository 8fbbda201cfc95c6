#pragma once

#include <QString>

// Walks one received command line word by word. Keywords match without regard to case, as
// the router's command line does; values are taken exactly as sent: rest() is everything after
// the single blank that follows the last word taken, inner and trailing blanks included.
class CommandLine {
public:
    explicit CommandLine(const QString& line);

    // Takes the next word when it is `keyword` (any case).
    bool take(QLatin1String keyword);
    // Takes the next word, whatever it is; empty at the end of the line.
    QString word();
    QString peek() const;
    QString rest() const;
    bool atEnd() const;

private:
    qsizetype nextWordStart() const;
    qsizetype wordEnd(qsizetype start) const;

    QString m_line;
    qsizetype m_afterWord = 0;
};
