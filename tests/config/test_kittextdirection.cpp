/*
 * Checks that the script most letters belong to sets the layout direction, first for plain lists
 * of texts, then for a whole kit in its normal and Hebrew form.
 */
#include "config/kittextdirection.h"
#include "config/setupini.h"
#include "tests/startup/hebrewkit.h"

#include <QTest>

class TestKitTextDirection : public QObject {
    Q_OBJECT

private slots:
    void mostLettersDecide_data();
    void mostLettersDecide();
    void kitReadsItsShownTexts_data();
    void kitReadsItsShownTexts();
};

void TestKitTextDirection::mostLettersDecide_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << QStringList{"Router Utility", "Internet account"}
                             << Qt::LeftToRight;
    QTest::newRow("Hebrew") << QStringList{"כלי הנתב", "חשבון האינטרנט"} << Qt::RightToLeft;
    QTest::newRow("Arabic") << QStringList{"أداة الموجه", "حساب الإنترنت"} << Qt::RightToLeft;
    // The first text alone has 5 Hebrew and 6 Latin letters; over the whole list it is 27 to 12,
    // so the list decides.
    QTest::newRow("Hebrew around a Latin brand")
        << QStringList{"התקנת Quokka", "כלי הנתב של Quokka", "חשבון האינטרנט"} << Qt::RightToLeft;
    // Nineteen Latin letters against four Hebrew ones.
    QTest::newRow("English with a Hebrew word")
        << QStringList{"Welcome, שלום, to your router"} << Qt::LeftToRight;
    QTest::newRow("numbers and signs only")
        << QStringList{"0800 123 456", "(c) 2026"} << Qt::LeftToRight;
    QTest::newRow("nothing") << QStringList{} << Qt::LeftToRight;
}

void TestKitTextDirection::mostLettersDecide() {
    QFETCH(QStringList, texts);
    QFETCH(Qt::LayoutDirection, direction);
    QCOMPARE(TextDirection(texts), direction);
}

void TestKitTextDirection::kitReadsItsShownTexts_data() {
    // The shared helper has to supply the columns "hebrew" and "direction", which the test fetches
    // by name.
    AddKitLanguageRows();
}

// The Hebrew copy keeps its file names, addresses and brand in Latin letters.
void TestKitTextDirection::kitReadsItsShownTexts() {
    QFETCH(bool, hebrew);
    QFETCH(Qt::LayoutDirection, direction);
    KitFixture kit;
    if (hebrew)
        WriteHebrewTexts(kit);
    QCOMPARE(KitTextDirection(SetupIni(kit.path(QStringLiteral("setup.ini")))), direction);
}

QTEST_GUILESS_MAIN(TestKitTextDirection)
#include "test_kittextdirection.moc"
