#include "app/routewise-cli/helptext.h"

#include "app/routewise-cli/commandtable.h"

#include <QRegularExpression>

namespace {

constexpr int kLineWidth = 88;
constexpr int kUsageColumn = 24; // where an entry's text starts
constexpr int kIndent = 2;

// `lead` and then the bracketed groups and words of `rest`, each line at most kLineWidth long;
// lines after the first start under the first group.
QString wrapped(const QString& lead, const QString& rest) {
    static const QRegularExpression group(QStringLiteral(R"(\[[^\]]*\]|\S+)"));
    const QString indent(lead.size() + 1, QLatin1Char(' '));
    QString text;
    QString line = lead;
    for (const QRegularExpressionMatch& match : group.globalMatch(rest)) {
        if (line.size() + 1 + match.capturedLength() > kLineWidth) {
            text += line + QLatin1Char('\n');
            line = indent + match.captured();
        } else {
            line += QLatin1Char(' ') + match.captured();
        }
    }
    return text + line;
}

// A usage, then its help lines from kUsageColumn on; a usage too long for that column stands
// on lines of its own.
QString entry(const QString& lead, const QString& rest, const char* help) {
    const QString usage = rest.isEmpty() ? lead : lead + QLatin1Char(' ') + rest;
    const QString margin(kUsageColumn, QLatin1Char(' '));
    const QString indent(kIndent, QLatin1Char(' '));
    QString text;
    if (usage.size() <= kUsageColumn - 2 * kIndent)
        text = indent + usage.leftJustified(kUsageColumn - kIndent);
    else
        text = wrapped(indent + lead, rest) + QLatin1Char('\n') + margin;
    const QStringList lines = QString::fromUtf8(help).split(QLatin1Char('\n'));
    return text + lines.join(QLatin1Char('\n') + margin) + QLatin1Char('\n');
}

QString synopsis() {
    QStringList groups;
    for (const CliOptionRow& row : cliOptions()) {
        if (row.value != nullptr || row.flag != nullptr)
            groups.append(QLatin1Char('[') + optionUsage(row) + QLatin1Char(']'));
    }
    groups.append(QStringLiteral("COMMAND [ARGS]"));
    return wrapped(QStringLiteral("Usage: routewise-cli"), groups.join(QLatin1Char(' '))) +
           QLatin1Char('\n');
}

QString optionEntries() {
    QString text;
    for (const CliOptionRow& row : cliOptions())
        text += entry(optionUsage(row), QString(), row.help);
    return text;
}

QString commandEntries() {
    QString text;
    for (const CliCommandRow& row : cliCommands()) {
        const QString words = row.words.join(QLatin1Char(' '));
        const QString usage = commandUsage(row);
        text += entry(words, usage.mid(words.size() + 1), row.help);
    }
    return text;
}

} // namespace

QString helpText() {
    return synopsis() +
           QStringLiteral(
               "\n"
               "The router operations of the utility panel, from a terminal. Every command logs "
               "on to\n"
               "the router's command line first (about 13 seconds) and logs out at the end.\n"
               "\n"
               "Options (before the command):\n") +
           optionEntries() + QStringLiteral("\nCommands:\n") + commandEntries() +
           QStringLiteral(
               "\n"
               "The router applies each stored setting at once; run \"save\" to keep it over a "
               "restart.\n"
               "Values that would travel to the router (account name and password, network name, "
               "key,\n"
               "passwords) are refused when they hold a line break or another control character.\n"
               "\n"
               "Exit status:\n"
               "  0   done\n"
               "  1   bad usage or a refused value (message on standard error; nothing was sent)\n"
               "  2   no ICMP handle could be opened (ping)\n"
               "  3   the router refused the administrator password\n"
               "  4   the router is not reachable or did not answer\n"
               "  5   the router did not confirm a store\n"
               "  10+N  diagnose: N is the line number of the first failed check\n"
               "\n"
               "Environment:\n"
               "  ROUTEWISE_PASSWORD       The administrator password (see --password-file).\n"
               "  ROUTEWISE_PACE_DIVISOR   A test aid: divides every wait by this whole number, "
               "for\n"
               "                           runs against a simulator that answers at once. A real\n"
               "                           router needs the real waits.\n");
}
