// What routewise-cli --help lists, a terminal user finds in its manual page and in the shell's
// completion as well: both are held to the program's own table of options and commands.

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandtable.h"
#include "app/routewise-cli/helptext.h"
#include "router/routeraddress.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString sourceText(const QString& relative) {
    QFile file(sourcePath(relative));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The long options of the help text's option list ("  --name ...").
QStringList helpOptions() {
    QStringList options;
    static const QRegularExpression option(QStringLiteral(R"((?m)^  (?:-\w, )?(--[\w-]+))"));
    for (const QRegularExpressionMatch& match : option.globalMatch(helpText()))
        options.append(match.captured(1));
    return options;
}

const QString kManualPage = QStringLiteral("packaging/man/routewise-cli.1.scd");
const QString kCompletion = QStringLiteral("packaging/completion/routewise-cli");

// The lines of the manual page's section `name` that name an entry ("*isp show*, ...").
QStringList manualHeadings(const QString& name) {
    const QString page = sourceText(kManualPage);
    const qsizetype start = page.indexOf(QStringLiteral("\n# %1\n").arg(name));
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QStringLiteral("\n# "), start + 1);
    QStringList headings;
    for (const QString& line : page.mid(start, end - start).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('*')))
            headings.append(line);
    }
    return headings;
}

// "*isp set* _account_" as --help writes it: "isp set ACCOUNT".
QString plainUsage(QString marked) {
    static const QRegularExpression bold(QStringLiteral(R"(\*([^*]+)\*)"));
    static const QRegularExpression italic(QStringLiteral("_([^_]+)_"));
    marked.replace(bold, QStringLiteral("\\1"));
    QRegularExpressionMatch match;
    while ((match = italic.match(marked)).hasMatch())
        marked.replace(match.capturedStart(), match.capturedLength(), match.captured(1).toUpper());
    return marked;
}

QStringList tableCommandUsages() {
    QStringList usages;
    for (const CliCommandRow& row : cliCommands())
        usages.append(commandUsage(row));
    return usages;
}

QStringList tableOptionUsages() {
    QStringList usages;
    for (const CliOptionRow& row : cliOptions())
        usages.append(optionUsage(row));
    return usages;
}

// What the shell offers for the command line `words`, the last being the one being typed, from
// the completion script itself. The two helpers it takes from the shell's completion library are
// stood in for: the words as the shell split them, and a folder or file name.
QSet<QString> completions(const QStringList& words) {
    static const QString script = QStringLiteral(R"(
_init_completion() {
    words=("${COMP_WORDS[@]}"); cword=$COMP_CWORD
    cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}
}
_filedir() { COMPREPLY=(FILE); }
source "$1"; shift
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
_routewise_cli
printf '%s\n' "${COMPREPLY[@]}"
)");
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                           sourcePath(kCompletion), QStringLiteral("routewise-cli")} +
                   words);
    if (!bash.waitForFinished() || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    QSet<QString> offered;
    for (const QString& line : QString::fromUtf8(bash.readAllStandardOutput()).split('\n'))
        if (!line.isEmpty())
            offered.insert(line);
    return offered;
}

QSet<QString> firstWords() {
    QSet<QString> words;
    for (const CliCommandRow& row : cliCommands())
        words.insert(row.words.first());
    return words;
}

QSet<QString> longOptionNames(const QString& text) {
    QSet<QString> names;
    static const QRegularExpression option(QStringLiteral(R"(--[\w-]+)"));
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        names.insert(match.captured());
    return names;
}

// One row for each command, named by its usage.
void addCommandRows() {
    QTest::addColumn<QString>("command");
    for (const CliCommandRow& row : cliCommands())
        QTest::newRow(qPrintable(commandUsage(row))) << commandUsage(row);
}

const CliCommandRow* rowWithUsage(const QString& usage) {
    for (const CliCommandRow& row : cliCommands())
        if (commandUsage(row) == usage)
            return &row;
    return nullptr;
}

// The row's words with a value for its argument and its first option, as a user types them.
QStringList sampleCommandLine(const CliCommandRow& row) {
    QStringList line = row.words;
    // One value for each of its plain arguments ("KIT OUT" takes two).
    const QString argument = QLatin1String(row.argumentName);
    for (const QString& each : argument.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        line.append(each.contains(QLatin1Char('|')) ? each.section(QLatin1Char('|'), 0, 0)
                                                    : QStringLiteral("x"));
    static const QRegularExpression firstOption(QStringLiteral(R"(--[\w-]+)"));
    const QRegularExpressionMatch option = firstOption.match(QLatin1String(row.options));
    if (option.hasMatch())
        line.append(option.captured());
    return line;
}

} // namespace

class TestCliDocs final : public QObject {
    Q_OBJECT

private slots:
    void everyOptionIsDocumented_data() {
        QTest::addColumn<QString>("option");
        const QStringList options = helpOptions();
        QVERIFY(options.contains(QLatin1String("--fast")));
        for (const QString& option : options)
            QTest::newRow(qPrintable(option)) << option;
    }
    void everyOptionIsDocumented() {
        QFETCH(QString, option);
        const QString page = sourceText(QStringLiteral("packaging/man/routewise-cli.1.scd"));
        const QString completion = sourceText(QStringLiteral("packaging/completion/routewise-cli"));
        QVERIFY(!page.isEmpty() && !completion.isEmpty());
        QVERIFY2(page.contains(QLatin1Char('*') + option + QLatin1Char('*')), qPrintable(option));
        QVERIFY2(QRegularExpression(
                     QStringLiteral("[' ]%1[' \\n]").arg(QRegularExpression::escape(option)))
                     .match(completion)
                     .hasMatch(),
                 qPrintable(option));
    }

    // The line check's record in the home folder is named where a user looks for files.
    void lineCheckRecordIsNamed_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("routewise") << QStringLiteral("packaging/man/routewise.1.scd");
        QTest::newRow("routewise-cli") << QStringLiteral("packaging/man/routewise-cli.1.scd");
        QTest::newRow("README") << QStringLiteral("README.md");
    }
    void lineCheckRecordIsNamed() {
        QFETCH(QString, file);
        QVERIFY(sourceText(file).contains(QLatin1String("Tavlin_test.txt")));
    }

    // The manual page names the table's commands and options, in its order, as --help does.
    void manualPageFollowsTheTable() {
        QStringList commands;
        for (const QString& heading : manualHeadings(QStringLiteral("COMMANDS")))
            commands += plainUsage(heading).split(QStringLiteral(", "));
        QCOMPARE(commands, tableCommandUsages());
        QStringList options;
        for (const QString& heading : manualHeadings(QStringLiteral("OPTIONS")))
            options.append(plainUsage(heading));
        QCOMPARE(options, tableOptionUsages());
        const QStringList synopsis = manualHeadings(QStringLiteral("SYNOPSIS"));
        QVERIFY(!synopsis.isEmpty());
        const QString help = helpText();
        const QString helpSynopsis = help.left(help.indexOf(QLatin1String("\n\n")));
        QCOMPARE(
            plainUsage(synopsis.first()),
            helpSynopsis.mid(helpSynopsis.indexOf(QLatin1String("routewise-cli"))).simplified());
    }

    // The address a run without RouterIP goes to is the one the help and the manual page name.
    void factoryAddressIsDocumented() {
        QVERIFY(helpText().contains(kFactoryRouterAddress));
        QVERIFY(sourceText(kManualPage).contains(kFactoryRouterAddress));
    }

    // The completion offers the table's words at each place of a command line.
    void completionFollowsTheTable() {
        QCOMPARE(completions({QString()}), firstWords());
        QSet<QString> options;
        for (const CliOptionRow& row : cliOptions())
            options.insert(QStringLiteral("--") + row.names.last());
        QCOMPARE(completions({QStringLiteral("-")}), options);
        // An option's value is no command word: the command is still to come after it.
        for (const CliOptionRow& row : cliOptions()) {
            if (row.value != nullptr)
                QCOMPARE(completions({QStringLiteral("--") + row.names.last(), QStringLiteral("x"),
                                      QString()}),
                         firstWords());
        }
    }

    // Each row is reached by its own words and says how it runs, so that the table is the
    // whole of the program: a command missing from it could be neither typed nor run.
    void everyRowIsReachedByItsWords_data() { addCommandRows(); }
    void everyRowIsReachedByItsWords() {
        QFETCH(QString, command);
        const CliCommandRow* row = rowWithUsage(command);
        QVERIFY(row != nullptr);
        const int handlers = int(row->run != nullptr) + int(row->runLoggingOn != nullptr) +
                             int(row->runLocal != nullptr);
        QCOMPARE(handlers, 1);
        QCOMPARE(commandRow(row->command), row);
        const CliParse parse = parseCliArguments(sampleCommandLine(*row));
        QVERIFY2(parse.ok(), qPrintable(parse.error));
        QCOMPARE(parse.request.command, row->command);
    }

    void completionOffersEveryCommandsWords_data() { addCommandRows(); }
    void completionOffersEveryCommandsWords() {
        QFETCH(QString, command);
        const CliCommandRow* row = rowWithUsage(command);
        QVERIFY(row != nullptr);
        if (row->words.size() > 1) {
            QSet<QString> verbs;
            for (const CliCommandRow& other : cliCommands())
                if (other.words.first() == row->words.first())
                    verbs.insert(other.words.at(1));
            QCOMPARE(completions({row->words.first(), QString()}), verbs);
        }
        const QStringList typed = row->words;
        if (row->options != nullptr)
            QCOMPARE(completions(typed + QStringList{QStringLiteral("--")}),
                     longOptionNames(QLatin1String(row->options)));
        const QString argument = QLatin1String(row->argumentName);
        if (argument.contains(QLatin1Char('|'))) {
            const QStringList choices = argument.split(QLatin1Char('|'));
            QCOMPARE(completions(typed + QStringList{QString()}),
                     QSet<QString>(choices.begin(), choices.end()));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliDocs)
#include "test_clidocs.moc"
