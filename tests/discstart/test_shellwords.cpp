/*
 * Checks how SplitShellWords cuts a text into words. Each data row pairs a text with the words
 * expected, and the test compares the two lists in order, so a missing, extra or swapped word
 * fails its row. The rows cover blanks, both kinds of quotes, backslashes and signs a real shell
 * would act on.
 */
#include "app/discstart/shellwords.h"

#include <QTest>

class TestShellWords : public QObject {
    Q_OBJECT

private slots:
    void splitsLikeAShellWithoutExpanding_data();
    void splitsLikeAShellWithoutExpanding();
};

void TestShellWords::splitsLikeAShellWithoutExpanding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("switch") << "/WIZZARD" << QStringList{"/WIZZARD"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("blanks only") << " \t " << QStringList{};
    QTest::newRow("blanks around and between")
        << "  /KEY:Quokka   /DIR:x  " << QStringList{"/KEY:Quokka", "/DIR:x"};
    QTest::newRow("single quotes") << "'My Documents' b" << QStringList{"My Documents", "b"};
    // Inside double quotes a backslash goes away before a quote or another backslash but stays
    // before x.
    QTest::newRow("double quotes and escapes")
        << R"("say \"hi\" \\ \x" $HOME)" << QStringList{R"(say "hi" \ \x)", "$HOME"};
    QTest::newRow("escaped blank") << R"(a\ b c)" << QStringList{"a b", "c"};
    QTest::newRow("quotes join a word") << R"(a"b c"'d')" << QStringList{"ab cd"};
    // Quotes make a word even with nothing between them, unlike bare blanks.
    QTest::newRow("empty quoted word") << "'' a" << QStringList{"", "a"};
    QTest::newRow("nothing is run or expanded")
        << "$(touch x) `id` *.txt ~ a;b|c&&d>e"
        << QStringList{"$(touch", "x)", "`id`", "*.txt", "~", "a;b|c&&d>e"};
    QTest::newRow("open quote runs to the end") << R"(a "b c)" << QStringList{"a", "b c"};
}

void TestShellWords::splitsLikeAShellWithoutExpanding() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(SplitShellWords(text), words);
}

QTEST_APPLESS_MAIN(TestShellWords)
#include "test_shellwords.moc"
