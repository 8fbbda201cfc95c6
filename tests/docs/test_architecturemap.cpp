// ARCHITECTURE.md is where a newcomer starts: every path and name it gives must be in the tree,
// so that a renamed file or function shows here instead of misleading the reader.

#include "tests/support/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString mapText() {
    QFile file(sourcePath(QStringLiteral("ARCHITECTURE.md")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the map writes in backticks and as link targets.
QStringList mapTokens(const QString& text) {
    QStringList tokens;
    static const QRegularExpression quoted(QStringLiteral(R"(`([^`]+)`|\]\(([^)]+)\))"));
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text))
        tokens.append(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    return tokens;
}

// A path from the top of the tree; a "*" in its last part stands for any text.
bool pathExists(const QString& path) {
    if (!path.contains(QLatin1Char('*')))
        return QFileInfo::exists(sourcePath(path));
    const QFileInfo pattern(sourcePath(path));
    return !QDir(pattern.path()).entryList({pattern.fileName()}, QDir::Files).isEmpty();
}

// Every header of our own code, read once.
const QString& headerText() {
    static const QString text = [] {
        QString all;
        for (const char* folder :
             {"app", "config", "feedback", "linkwell", "messages", "pc", "platform", "router",
              "sim", "tests", "utility", "widgets", "wizard"}) {
            QDirIterator it(sourcePath(QLatin1String(folder)), {QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                if (file.open(QIODevice::ReadOnly))
                    all += QString::fromUtf8(file.readAll());
            }
        }
        return all;
    }();
    return text;
}

} // namespace

class TestArchitectureMap final : public QObject {
    Q_OBJECT

private slots:
    void pathsAreInTheTree_data() {
        QTest::addColumn<QString>("path");
        const QStringList tokens = mapTokens(mapText());
        QVERIFY(!tokens.isEmpty());
        QSet<QString> seen;
        for (const QString& token : tokens) {
            // "/WIZZARD" is a run mode; a path has no blanks.
            if (!token.contains(QLatin1Char('/')) || token.startsWith(QLatin1Char('/')) ||
                token.contains(QLatin1Char(' ')) || seen.contains(token))
                continue;
            seen.insert(token);
            QTest::newRow(qPrintable(token)) << token;
        }
    }
    void pathsAreInTheTree() {
        QFETCH(QString, path);
        QVERIFY2(pathExists(path), qPrintable(path));
    }

    void namesAreDeclared_data() {
        QTest::addColumn<QString>("name");
        QSet<QString> seen;
        // A type or function of ours: a word with a capital inside, or one called with "()".
        static const QRegularExpression name(QStringLiteral(R"(^([A-Za-z_]\w*)(\(\))?$)"));
        for (const QString& token : mapTokens(mapText())) {
            const QRegularExpressionMatch match = name.match(token);
            if (!match.hasMatch())
                continue;
            const QString word = match.captured(1);
            const bool named = !match.captured(2).isEmpty() ||
                               word.mid(1).contains(QRegularExpression(QStringLiteral("[A-Z]")));
            if (!named || word.startsWith(QLatin1String("Qt")) || seen.contains(word))
                continue;
            seen.insert(word);
            QTest::newRow(qPrintable(word)) << word;
        }
    }
    void namesAreDeclared() {
        QFETCH(QString, name);
        const QRegularExpression declared(
            QStringLiteral(R"(\b%1\b)").arg(QRegularExpression::escape(name)));
        QVERIFY2(declared.match(headerText()).hasMatch(), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(TestArchitectureMap)
#include "test_architecturemap.moc"
