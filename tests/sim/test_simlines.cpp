/*
 * Feeds raw bytes to a LineSplitter and compares the lines it returns, then hands reply lines to a
 * ReplyWriter and checks the pieces they become. Where a test makes several feed() calls, they go
 * to one splitter, because the state carried between reads is what is tested. The writer tests set
 * faults in a SimFaults and inspect each piece's bytes, delay or close flag as plain data, with no
 * socket involved.
 */
#include "sim/linesplitter.h"
#include "sim/replywriter.h"

#include <QTest>

// Cutting received bytes into lines, and reply lines into the bytes the faults ask for.
class TestSimLines : public QObject {
    Q_OBJECT

private slots:
    void splitsEveryLineEnding_data();
    void splitsEveryLineEnding();
    void crLfAcrossReads();
    void telnetCommandsDropped_data();
    void telnetCommandsDropped();
    void overlongLineKeepsItsStart();
    void latencyBeforeEveryLine();
    void chunksOfN_data();
    void chunksOfN();
    void cutInHalfCloses();
};

using Lines = QList<QByteArray>;

void TestSimLines::splitsEveryLineEnding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lines>("lines");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << Lines{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << Lines{"a", "b"};
    QTest::newRow("cr") << QByteArray("a\rb\r") << Lines{"a", "b"};
    // The second CR LF pair ends a line with nothing in it, and that empty line is reported, not
    // skipped.
    QTest::newRow("mixed") << QByteArray("a\r\n\r\nb\nc\r") << Lines{"a", "", "b", "c"};
    // Only LF after CR joins into one ending. Here LF ends "a" and the CR then ends an empty line.
    QTest::newRow("lf cr is two") << QByteArray("a\n\rb\n") << Lines{"a", "", "b"};
    QTest::newRow("unfinished") << QByteArray("a\r\nbc") << Lines{"a"};
    // The length is given because a QByteArray built from the bare literal would stop at the NUL
    // and hold only "a".
    QTest::newRow("nul dropped") << QByteArray("a\0b\r\n", 5) << Lines{"ab"};
}

void TestSimLines::splitsEveryLineEnding() {
    QFETCH(QByteArray, bytes);
    QFETCH(Lines, lines);
    LineSplitter splitter;
    QCOMPARE(splitter.feed(bytes), lines);
}

void TestSimLines::crLfAcrossReads() {
    LineSplitter splitter;
    // A lone CR ends the line at once. The LF opening the next read belongs to that CR and must
    // not yield an empty line.
    QCOMPARE(splitter.feed("admin\r"), Lines{"admin"});
    QCOMPARE(splitter.feed("\nkelpy\r\n"), Lines{"kelpy"});
}

void TestSimLines::telnetCommandsDropped_data() {
    QTest::addColumn<Lines>("reads");
    QTest::addColumn<QByteArray>("line");
    // The literal is split so that the "a" of "admin" is not read as another hex digit of \x01.
    QTest::newRow("option") << Lines{"\xFF\xFD\x01"
                                     "admin\r\n"}
                            << QByteArray("admin");
    QTest::newRow("split option") << Lines{"ad\xFF", "\xFB", "\x03min\r\n"} << QByteArray("admin");
    QTest::newRow("subnegotiation") << Lines{"\xFF\xFA\x18\x01xterm\xFF\xF0"
                                             "admin\r\n"}
                                    << QByteArray("admin");
    QTest::newRow("escaped ff") << Lines{"a\xFF\xFFz\r\n"} << QByteArray("a\xFFz");
    // This command has no option byte, so the "i" right after it is text and must survive.
    QTest::newRow("two-byte command") << Lines{"adm\xFF\xF1in\r\n"} << QByteArray("admin");
}

void TestSimLines::telnetCommandsDropped() {
    QFETCH(Lines, reads);
    QFETCH(QByteArray, line);
    LineSplitter splitter;
    Lines lines;
    for (const QByteArray& read : reads)
        lines += splitter.feed(read);
    QCOMPARE(lines, Lines{line});
}

void TestSimLines::overlongLineKeepsItsStart() {
    LineSplitter splitter;
    const QByteArray megabyte(1024 * 1024, 'x');
    QVERIFY(splitter.feed(megabyte).isEmpty());
    // Without a line ending the splitter holds at most kMaxLine bytes, however much arrives.
    QCOMPARE(splitter.pending(), LineSplitter::kMaxLine);
    const Lines lines = splitter.feed("\r\nsystem info\r\n");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.first().size(), LineSplitter::kMaxLine);
    QCOMPARE(lines.last(), QByteArray("system info"));
}

void TestSimLines::latencyBeforeEveryLine() {
    SimFaults faults;
    faults.latencyMs = 40;
    const QList<OutputPiece> pieces = ReplyWriter(faults).reply({"one", "two"}, true);
    // Two lines plus the prompt make three pieces, and the prompt is delayed like the others.
    QCOMPARE(pieces.size(), 3);
    for (const OutputPiece& piece : pieces)
        QCOMPARE(piece.delayMs, 40);
    QCOMPARE(pieces.last().bytes, QByteArray("admin>\r\n"));
}

void TestSimLines::chunksOfN_data() {
    QTest::addColumn<int>("chunkBytes");
    QTest::addColumn<bool>("byteAtATime");
    QTest::addColumn<int>("size");
    QTest::newRow("chunks of 4") << 4 << false << 4;
    QTest::newRow("byte at a time") << 0 << true << 1;
}

void TestSimLines::chunksOfN() {
    QFETCH(int, chunkBytes);
    QFETCH(bool, byteAtATime);
    QFETCH(int, size);
    SimFaults faults;
    faults.chunkBytes = chunkBytes;
    faults.byteAtATime = byteAtATime;
    const QList<OutputPiece> pieces = ReplyWriter(faults).reply({"Login successful."}, true);
    QByteArray joined;
    for (const OutputPiece& piece : pieces) {
        QVERIFY(piece.bytes.size() <= size);
        joined += piece.bytes;
    }
    QCOMPARE(joined, QByteArray("Login successful.\r\nadmin>\r\n"));
    // Rounds up: the 27 joined bytes in chunks of 4 give (27 + 3) / 4 = 7 pieces. With the size
    // limit above, this rules out needlessly small pieces.
    QCOMPARE(pieces.size(), (joined.size() + size - 1) / size);
}

void TestSimLines::cutInHalfCloses() {
    // The reply is 12 bytes with its CR LF and the prompt 8, so half of the 20 is exactly the ten
    // digits.
    const QList<OutputPiece> pieces = ReplyWriter(SimFaults{}).reply({"0123456789"}, true);
    const QList<OutputPiece> cut = ReplyWriter::cutInHalf(pieces);
    QCOMPARE(cut.size(), 1);
    QCOMPARE(cut.first().bytes, QByteArray("0123456789"));
    QVERIFY(cut.first().closeAfter);
}

QTEST_GUILESS_MAIN(TestSimLines)
#include "test_simlines.moc"
