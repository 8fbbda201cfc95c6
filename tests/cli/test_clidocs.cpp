// What routewise-cli --help lists, a terminal user finds in its manual page and in the shell's
// completion as well.

#include "app/routewise-cli/helptext.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QRegularExpression>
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
};

QTEST_GUILESS_MAIN(TestCliDocs)
#include "test_clidocs.moc"
