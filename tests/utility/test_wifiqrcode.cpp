/*
 * Checks the Wi-Fi join text by itself, then the drawn symbol against that same text. The literal
 * strings in the first table pin the escaping, so the decoding test can use wifiJoinPayload() as
 * its reference for harder names and keys. That test gives the widget a name and key, asks for the
 * code and has the rendered widget read back. The last test follows the image's life, from the
 * click that makes it to the hiding of the page that drops it.
 */
#include "tests/support/qrdecode.h"
#include "tests/support/screenshot.h"
#include "widgets/wifijoincode.h"
#include "widgets/wifiqrcode.h"

#include <QPushButton>
#include <QTest>

// The join payload, and its code as a real decoder reads it from the rendered window.
class TestWifiQrCode : public QObject {
    Q_OBJECT

private slots:
    void payload_data();
    void payload();
    void decodedCodeIsThePayload_data();
    void decodedCodeIsThePayload();
    void codeIsMadeOnlyWhenAskedAndDroppedWhenThePageHides();

private:
    static void addNamesAndKeys();
};

void TestWifiQrCode::payload_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Burrow"
                           << "wombat-2026"
                           << "WIFI:T:WPA;S:Burrow;P:wombat-2026;;";
    QTest::newRow("no key is an open network") << "Cafe"
                                               << ""
                                               << "WIFI:T:nopass;S:Cafe;;";
    // The backslash, semicolon, comma, colon and quote each gain a backslash in both fields, so
    // this key of five characters becomes ten.
    QTest::newRow("every special character") << R"(a\b;c,d:e"f)"
                                             << R"(;,:"\)"
                                             << R"(WIFI:T:WPA;S:a\\b\;c\,d\:e\"f;P:\;\,\:\"\\;;)";
    QTest::newRow("blanks and others stay") << " two  words "
                                            << "p@ss w0rd!'#"
                                            << "WIFI:T:WPA;S: two  words ;P:p@ss w0rd!'#;;";
}

void TestWifiQrCode::payload() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(wifiJoinPayload(name, key), expected);
}

void TestWifiQrCode::addNamesAndKeys() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("factory") << "RV650-4D5E"
                             << "factory1";
    QTest::newRow("open network") << "Guest net"
                                  << "";
    // Both values end in a backslash: left unescaped, it would swallow the semicolon that closes
    // its field.
    QTest::newRow("backslashes") << R"(C:\home\)"
                                 << R"(\\key\\)";
    QTest::newRow("semicolons and commas") << "a;b,c"
                                           << ";;,,;;,,";
    QTest::newRow("colons and quotes") << R"("WIFI:S:x;;")"
                                       << R"(P:"q":)";
    QTest::newRow("every printable character")
        << QStringLiteral(R"( !"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)")
        << QStringLiteral(R"(0aZ !"#$%&'()*+,-./:;<=>?@[\]^_`{|}~)");
    // Each character here needs escaping, so the fields double to 64 and 126 characters and the
    // whole payload reaches 208.
    QTest::newRow("longest name and key") << QString(32, u';') << QString(63, u'"');
    QTest::newRow("UTF-8 name and key")
        << QStringLiteral("Café Größe ☕ 日本") << QStringLiteral("clé-ñandú:ü;日本語");
}

void TestWifiQrCode::decodedCodeIsThePayload_data() {
    addNamesAndKeys();
}

void TestWifiQrCode::decodedCodeIsThePayload() {
    QFETCH(QString, name);
    QFETCH(QString, key);
    if (!zbarInstalled())
        QSKIP("zbarimg (zbar-tools) is not installed");
    QWidget page;
    page.show();
    WifiQrCode code(&page);
    code.setHeld(name, key);
    code.showCode();
    const QImage symbol = code.codeImage();
    QVERIFY(!symbol.isNull());
    // Phone-readable: whole modules of at least 4 pixels inside a white quiet zone.
    const int module = WifiQrCode::kModulePixels;
    QVERIFY(module >= 4);
    QCOMPARE(symbol.width() % module, 0);
    const int quiet = WifiQrCode::kQuietModules * module;
    for (int i = 0; i < symbol.width(); ++i) {
        // These are the outermost and innermost pixel lines of the quiet zone on both sides. With
        // modules of 4 pixels and a zone of 4 modules they are 0, 15, width - 16 and width - 1.
        // One index serves as x and y, so the symbol has to be square.
        for (int edge : {0, quiet - 1, symbol.width() - quiet, symbol.width() - 1}) {
            QCOMPARE(symbol.pixelColor(i, edge), QColor(Qt::white));
            QCOMPARE(symbol.pixelColor(edge, i), QColor(Qt::white));
        }
    }
    // Saved before the comparison, so a row that fails to decode still leaves its picture.
    saveScreenshot(&code, QStringLiteral("wifi_qr_code_") + QTest::currentDataTag());
    QCOMPARE(decodeQrCode(&code), wifiJoinPayload(name, key));
}

void TestWifiQrCode::codeIsMadeOnlyWhenAskedAndDroppedWhenThePageHides() {
    QWidget page;
    // A child counts as visible only while its ancestors are, so the page must be shown before the
    // click can have a visible effect.
    page.show();
    WifiQrCode code(&page);
    QPushButton* button = code.makeButton(&page);
    QCOMPARE(button->text(), QStringLiteral("Show QR code"));
    code.setHeld(QStringLiteral("Burrow"), QStringLiteral("wombat-2026"));
    QVERIFY(code.codeImage().isNull());
    QVERIFY(!code.isVisible());
    button->click();
    QVERIFY(code.isVisible());
    QVERIFY(!code.codeImage().isNull());
    page.hide();
    QVERIFY(!code.isVisible());
    // Hiding the page makes the child invisible anyway; only the null image proves that the code
    // was dropped.
    QVERIFY(code.codeImage().isNull());
}

QTEST_MAIN(TestWifiQrCode)
#include "test_wifiqrcode.moc"
