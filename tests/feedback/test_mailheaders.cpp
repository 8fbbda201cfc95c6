/*
 * Checks the text that goes into mail headers and SMTP commands: removal of line breaks, quoting
 * and encoding of names, folding of long text and splitting of recipient lists. In the first table
 * the functions run while the rows are built and the test body only compares; mailbox() and
 * recipients() call the function themselves, so their rows hold raw input.
 */
#include "feedback/mailheaders.h"

#include <QTest>

class TestMailHeaders : public QObject {
    Q_OBJECT

private slots:
    void lineBreaksNeverReachAHeader_data();
    void lineBreaksNeverReachAHeader();
    void mailbox_data();
    void mailbox();
    void longTextFoldsBetweenEncodedWords();
    void recipients_data();
    void recipients();
};

void TestMailHeaders::lineBreaksNeverReachAHeader_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("subject") << headerText(QStringLiteral("Help\r\nBcc: eve@example.net"))
                             << QByteArray("HelpBcc: eve@example.net");
    QTest::newRow("name") << mailboxText(QStringLiteral("Eve\nX-Spam: no"),
                                         QStringLiteral("eve@example.net"))
                          << QByteArray("\"EveX-Spam: no\" <eve@example.net>");
    // Only the CR and LF are dropped; the text after them stays on the same line, inside the outer
    // angle brackets.
    QTest::newRow("address") << envelopeAddress(QStringLiteral("eve@example.net\r\nRCPT TO:<x>"))
                             << QByteArray("<eve@example.netRCPT TO:<x>>");
}

void TestMailHeaders::lineBreaksNeverReachAHeader() {
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, expected);
    QCOMPARE(header, expected);
}

void TestMailHeaders::mailbox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain") << "Ada Lovelace" << QByteArray("\"Ada Lovelace\" <ada@example.net>");
    // Quotes and backslashes get a backslash in front, so the single one at the end is doubled and
    // does not swallow the closing quote.
    QTest::newRow("quotes") << "Ada \"The\" L\\"
                            << QByteArray("\"Ada \\\"The\\\" L\\\\\" <ada@example.net>");
    QTest::newRow("no name") << "" << QByteArray("<ada@example.net>");
    // The UTF-8 bytes 5A 6F C3 AB give Wm/Dqw==, and an encoded word stands without quotes.
    QTest::newRow("accents") << "Zoë" << QByteArray("=?UTF-8?B?Wm/Dqw==?= <ada@example.net>");
}

void TestMailHeaders::mailbox() {
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(mailboxText(name, QStringLiteral("ada@example.net")), expected);
}

void TestMailHeaders::longTextFoldsBetweenEncodedWords() {
    // One word would need 108 base64 characters plus 12 of framing, 120 in all, which exceeds the
    // limit of 75.
    const QByteArray header = headerText(QString(40, QChar(0x00e9))); // 80 bytes of UTF-8
    const QList<QByteArray> words = header.split('\n');
    QCOMPARE(words.size(), 2);
    for (const QByteArray& word : words)
        QVERIFY(word.trimmed().size() <= 75);
    // The break falls between two complete words: the CR ends the first line and the leading blank
    // marks the second as its continuation.
    QVERIFY(words.at(0).endsWith("?=\r"));
    QVERIFY(words.at(1).startsWith(" =?UTF-8?B?"));
}

void TestMailHeaders::recipients_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("one") << "support@example.net" << QStringList{"support@example.net"};
    QTest::newRow("several") << "a@example.net, b@example.net;c@example.net"
                             << QStringList{"a@example.net", "b@example.net", "c@example.net"};
    // Blanks are trimmed, and entries that are then empty are dropped.
    QTest::newRow("empty entries") << " , a@example.net,," << QStringList{"a@example.net"};
    QTest::newRow("none") << "" << QStringList{};
}

void TestMailHeaders::recipients() {
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QCOMPARE(recipientAddresses(text), addresses);
}

QTEST_GUILESS_MAIN(TestMailHeaders)
#include "test_mailheaders.moc"
