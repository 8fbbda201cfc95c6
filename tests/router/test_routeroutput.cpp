#include "router/routeroutput.h"

#include <QTest>

using Chunks = QList<QByteArray>;

class TestRouterOutput : public QObject {
    Q_OBJECT

private slots:
    void appendRule_data();
    void appendRule();
    void appendKeepsEarlierLines();
    void newStreamForgetsTelnetState();
    void findsFirstLineWithMarker();
    void iacPairsCountTowardTheSubnegotiationBound();
    void floodIsBounded_data();
    void floodIsBounded();
};

void TestRouterOutput::appendRule_data() {
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two lines in one chunk")
        << Chunks{"Password:\r\nadmin>"} << QStringList{"Password:", "admin>"};
    QTest::newRow("final CR LF adds an empty line")
        << Chunks{"admin>\r\n"} << QStringList{"admin>", ""};
    QTest::newRow("chunk without CR LF ends its line")
        << Chunks{"MAC addr", "ess: 00:0A\r\n"} << QStringList{"MAC addr", "ess: 00:0A", ""};
    QTest::newRow("lone CR breaks") << Chunks{"a\rb"} << QStringList{"a", "b"};
    QTest::newRow("lone LF breaks") << Chunks{"a\nb"} << QStringList{"a", "b"};
    QTest::newRow("LF-only listing")
        << Chunks{"Ipaddr: 10.0.0.138\n  Mask: 255.255.255.0\n"}
        << QStringList{"Ipaddr: 10.0.0.138", "  Mask: 255.255.255.0", ""};
    QTest::newRow("CR LF split over two chunks")
        << Chunks{"a\r", "\nb"} << QStringList{"a", "", "b"};
    QTest::newRow("LF after a whole line is an empty line")
        << Chunks{"a\r\n", "\nb"} << QStringList{"a", "", "", "b"};
    QTest::newRow("empty lines kept") << Chunks{"\r\n\r\n"} << QStringList{"", "", ""};
    QTest::newRow("bytes after NUL dropped")
        << Chunks{QByteArray("ab\0cd\r\nef", 9)} << QStringList{"ab"};
    QTest::newRow("NUL first leaves an empty line")
        << Chunks{QByteArray("\0abc", 4)} << QStringList{""};
    QTest::newRow("NUL cuts only its own chunk")
        << Chunks{QByteArray("x\0y", 3), "z"} << QStringList{"x", "z"};
    QTest::newRow("empty chunk adds nothing") << Chunks{""} << QStringList{};
    QTest::newRow("telnet option dropped")
        << Chunks{"\xff\xfb\x01\xff\xfd\x03Password:"} << QStringList{"Password:"};
    QTest::newRow("telnet option with a zero byte is not a NUL")
        << Chunks{QByteArray("\xff\xfb\x00ok", 5)} << QStringList{"ok"};
    QTest::newRow("only telnet bytes add no line") << Chunks{"\xff\xfb\x01"} << QStringList{};
    QTest::newRow("telnet sequence split over chunks") << Chunks{"ab\xff", "\xfd",
                                                                 "\x03"
                                                                 "cd"}
                                                       << QStringList{"ab", "cd"};
    QTest::newRow("telnet subnegotiation dropped")
        << Chunks{"\xff\xfa\x18\x01\xff\xf0ok\r\n"} << QStringList{"ok", ""};
    QTest::newRow("subnegotiation split over chunks")
        << Chunks{"\xff\xfa\x1f\x00", "\x50\xff", "\xf0x"} << QStringList{"x"};
    QTest::newRow("two-byte telnet command dropped") << Chunks{"a\xff\xf1"
                                                               "b"}
                                                     << QStringList{"ab"};
    QTest::newRow("IAC IAC is one data byte")
        << Chunks{"\xff\xff"} << QStringList{QString(QChar(0xFF))};
    QTest::newRow("UTF-8 text") << Chunks{"SSID=Caf\xc3\xa9"} << QStringList{"SSID=Caf\u00e9"};
    QTest::newRow("Windows-1252 text")
        << Chunks{"SSID=Caf\xe9 \x80"} << QStringList{"SSID=Caf\u00e9 \u20ac"};
}

void TestRouterOutput::appendRule() {
    QFETCH(Chunks, chunks);
    QFETCH(QStringList, lines);
    RouterOutputBuffer buffer;
    for (const QByteArray& chunk : chunks)
        buffer.appendChunk(chunk);
    QCOMPARE(buffer.lines(), lines);
}

void TestRouterOutput::appendKeepsEarlierLines() {
    RouterOutputBuffer buffer;
    buffer.appendChunk("one\r\n");
    buffer.appendChunk("two");
    QCOMPARE(buffer.lines(), (QStringList{"one", "", "two"}));
    buffer.clear();
    QCOMPARE(buffer.size(), 0);
    buffer.appendChunk("three");
    QCOMPARE(buffer.lines(), QStringList{"three"});
}

void TestRouterOutput::newStreamForgetsTelnetState() {
    RouterOutputBuffer buffer;
    buffer.appendChunk("a\xff\xfa");
    buffer.startStream();
    buffer.appendChunk("admin>");
    QCOMPARE(buffer.lines(), (QStringList{"a", "admin>"}));
}

void TestRouterOutput::findsFirstLineWithMarker() {
    RouterOutputBuffer buffer;
    buffer.appendChunk("Login failed\r\nlogin successful.\r\nLogin successful. (1)\r\nLogin "
                       "successful. (2)");
    QCOMPARE(buffer.indexOfLineContaining(QStringLiteral("Login successful.")), 2);
    QCOMPARE(buffer.firstLineContaining(QStringLiteral("Login successful.")),
             QStringLiteral("Login successful. (1)"));
    QCOMPARE(buffer.indexOfLineContaining(QStringLiteral("admin>")), -1);
    QCOMPARE(buffer.firstLineContaining(QStringLiteral("admin>")), QString());
}

// An IAC SB followed by endless IAC 0x01 would swallow the rest of the session: the prompt
// after the flood comes through.
void TestRouterOutput::iacPairsCountTowardTheSubnegotiationBound() {
    RouterOutputBuffer output;
    output.appendChunk("\xff\xfa" + QByteArray("\xff\x01").repeated(5000));
    output.appendChunk("admin>");
    QVERIFY(!output.lines().isEmpty());
    QCOMPARE(output.lines().last(), QStringLiteral("admin>"));
}

void TestRouterOutput::floodIsBounded_data() {
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<int>("chunks");
    // Empty lines cost a list entry each; long pieces cost their characters.
    QTest::newRow("CR LF flood") << QByteArray("\r\n").repeated(2048) << 1000;
    QTest::newRow("password prompts") << QByteArray("Password:\r\n").repeated(400) << 1000;
    QTest::newRow("long pieces") << QByteArray(65536, 'x') << 100;
}

void TestRouterOutput::floodIsBounded() {
    QFETCH(QByteArray, chunk);
    QFETCH(int, chunks);
    RouterOutputBuffer output;
    for (int i = 0; i < chunks; ++i)
        output.appendChunk(chunk);
    QVERIFY(output.dropped());
    QVERIFY(output.size() <= RouterOutputBuffer::kMaxLines);
    qsizetype chars = 0;
    for (const QString& line : output.lines())
        chars += line.size();
    QVERIFY(chars <= RouterOutputBuffer::kMaxChars);
    // The next operation starts with room again.
    output.clear();
    output.appendChunk("admin>");
    QCOMPARE(output.lines(), QStringList{"admin>"});
    QVERIFY(!output.dropped());
}

QTEST_GUILESS_MAIN(TestRouterOutput)
#include "test_routeroutput.moc"
