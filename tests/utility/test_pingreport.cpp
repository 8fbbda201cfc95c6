/*
 * Checks the text of a ping test at two levels. pingStatisticsLines and pingDateLine are called
 * directly with fixed values, while runTest drives all of RunPingTest and gathers the lines its
 * callback receives. The test opens the Pinger itself, so one case can hand over an unopened one
 * and reach an outcome other than Done. A RecordingPacer goes in with it, and its list of pauses
 * is compared after the run.
 */
#include "platform/pinger.h"
#include "tests/support/recordingpacer.h"
#include "utility/pingreport.h"

#include <QRegularExpression>
#include <QTest>

class TestPingReport : public QObject {
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
    void dateLineHasNoTimeZone();
    void unresolvableNameIsReportedAndDone();
    void fourRepliesOnLoopback();
    void noHandleEndsBeforeAnyLookUp();

private:
    // Returns the lines in the order they came, with a marker added when the outcome is not Done,
    // so one list comparison covers text and outcome. The caller keeps pinger and pacer and
    // inspects both afterwards.
    static QStringList runTest(Pinger& pinger, RecordingPacer& pacer, const QString& typed);
};

// Day, month, hour, minute and second each have one digit, so missing zero padding shows, and day
// 4 differs from month 3, so a swapped order shows too.
const QDateTime kNow(QDate(2026, 3, 4), QTime(9, 5, 7));

QStringList TestPingReport::runTest(Pinger& pinger, RecordingPacer& pacer, const QString& typed) {
    QStringList text;
    const PingTestOutcome outcome = RunPingTest(
        pinger, pacer, typed, kNow, [&](const QString& line) { text << line; },
        QLocale(QLocale::English, QLocale::UnitedKingdom));
    if (outcome != PingTestOutcome::Done)
        text << QStringLiteral("<no handle>");
    return text;
}

// Each row lists only the replies that came. Four requests are assumed, so lost is 4 minus the
// size of the list.
void TestPingReport::statistics_data() {
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QStringList>("lines");
    const QString head = QStringLiteral("Ping statistics for 10.0.0.1:");
    const QString trips = QStringLiteral("Approximate round trip times in milli-seconds:");
    // The times decide here, not the count: all four replies came, yet the block is left out
    // because each took 0 ms.
    QTest::newRow("four replies of 0 ms: no round-trip block")
        << QList<int>{0, 0, 0, 0}
        << QStringList{head,
                       QStringLiteral("    Packets: Sent = 4, Received = 4 Lost = 0 (0% loss)")};
    // An empty list has no minimum and would make the average divide by zero.
    QTest::newRow("none came") << QList<int>{}
                               << QStringList{head,
                                              QStringLiteral("    Packets: Sent = 4, "
                                                             "Received = 0 Lost = 4 (100% loss)")};
    // (12 + 30 + 15) / 3 = 19, and one lost of four is 25%.
    QTest::newRow("three of four")
        << QList<int>{12, 30, 15}
        << QStringList{head,
                       QStringLiteral("    Packets: Sent = 4, Received = 3 Lost = 1 (25% loss)"),
                       trips, QStringLiteral("    Minimum = 12ms Maximum = 30ms Average =  19ms")};
    // 5 / 2 = 2.5 is shown as 2; rounding halves up would give 3.
    QTest::newRow("half goes down to the even neighbour")
        << QList<int>{2, 3}
        << QStringList{head,
                       QStringLiteral("    Packets: Sent = 4, Received = 2 Lost = 2 (50% loss)"),
                       trips, QStringLiteral("    Minimum = 2ms Maximum = 3ms Average =  2ms")};
    // 7 / 4 = 1.75 is shown as 2, where cutting off the fraction would give 1. A single 0 counts
    // as a reply, becomes the minimum and does not suppress the block.
    QTest::newRow("half goes up to the even neighbour")
        << QList<int>{1, 2, 4, 0}
        << QStringList{head,
                       QStringLiteral("    Packets: Sent = 4, Received = 4 Lost = 0 (0% loss)"),
                       trips, QStringLiteral("    Minimum = 0ms Maximum = 4ms Average =  2ms")};
    // The average divides by the replies received, not by the four sent.
    QTest::newRow("one of four")
        << QList<int>{7}
        << QStringList{head,
                       QStringLiteral("    Packets: Sent = 4, Received = 1 Lost = 3 (75% loss)"),
                       trips, QStringLiteral("    Minimum = 7ms Maximum = 7ms Average =  7ms")};
}

void TestPingReport::statistics() {
    QFETCH(QList<int>, times);
    QFETCH(QStringList, lines);
    QCOMPARE(pingStatisticsLines(QStringLiteral("10.0.0.1"), times), lines);
}

void TestPingReport::dateLineHasNoTimeZone() {
    QCOMPARE(pingDateLine(kNow, QLocale(QLocale::English, QLocale::UnitedKingdom)),
             QStringLiteral("Date : 04/03/2026 Time : 09:05:07"));
}

void TestPingReport::unresolvableNameIsReportedAndDone() {
    Pinger pinger;
    if (!pinger.open())
        QSKIP("this system gives no ICMP handle");
    RecordingPacer pacer;
    // The .invalid domain is reserved so that it does not resolve. A failed look-up still counts
    // as Done, so no marker is expected.
    const QStringList text = runTest(pinger, pacer, QStringLiteral("no-such-host.invalid"));
    QCOMPARE(text, (QStringList{QStringLiteral("Date : 04/03/2026 Time : 09:05:07"), QString(),
                                QStringLiteral("Ping request could not find host "
                                               "no-such-host.invalid"),
                                QStringLiteral("Please check the name and try again."), QString(),
                                QStringLiteral("Ping test done.")}));
    QVERIFY(pacer.sleeps().isEmpty());
    QVERIFY(!pinger.isOpen());
}

void TestPingReport::fourRepliesOnLoopback() {
    Pinger pinger;
    if (!pinger.open())
        QSKIP("this system gives no ICMP handle");
    RecordingPacer pacer;
    const QStringList text = runTest(pinger, pacer, QStringLiteral("127.0.0.1"));
    // at() needs a valid index. Eleven is the shortest full run: date, blank, heading, four
    // replies, two statistics lines, blank, closing line.
    QVERIFY(text.size() >= 11);
    QCOMPARE(text.at(2), QStringLiteral("Pinging 127.0.0.1 [127.0.0.1] with 32 bytes of data:"));
    const QRegularExpression reply(
        QStringLiteral("^Reply from 127\\.0\\.0\\.1: bytes = 32 time=\\d+ms TTL=\\d+$"));
    for (int i = 3; i < 7; ++i)
        QVERIFY2(reply.match(text.at(i)).hasMatch(), qPrintable(text.at(i)));
    QCOMPARE(text.at(7), QStringLiteral("Ping statistics for 127.0.0.1:"));
    QCOMPARE(text.at(8), QStringLiteral("    Packets: Sent = 4, Received = 4 Lost = 0 (0% loss)"));
    // Loopback answers within the millisecond: four replies of 0 ms, so no round-trip block.
    const bool allZero = text.mid(3, 4).join(QString()).count(QStringLiteral("time=0ms")) == 4;
    // The round-trip block adds two lines, 11 + 2 = 13, which is why the last two lines are
    // addressed from the end.
    QCOMPARE(text.size(), allZero ? 11 : 13);
    QCOMPARE(text.at(text.size() - 2), QString());
    QCOMPARE(text.last(), QStringLiteral("Ping test done."));
    // One pause per request; pausing only between requests would give three.
    QCOMPARE(pacer.sleeps(), (QList<int>{500, 500, 500, 500}));
    QVERIFY(!pinger.isOpen());
    QCOMPARE(pacer.processCount(), 0);
}

void TestPingReport::noHandleEndsBeforeAnyLookUp() {
    Pinger unopened;
    RecordingPacer pacer;
    // The address needs no name server, so the missing handle is what ends the run, after the date
    // line and the blank but before the heading.
    QCOMPARE(runTest(unopened, pacer, QStringLiteral("127.0.0.1")),
             (QStringList{QStringLiteral("Date : 04/03/2026 Time : 09:05:07"), QString(),
                          QStringLiteral("<no handle>")}));
    QVERIFY(pacer.sleeps().isEmpty());
}

// Starts a QCoreApplication without a GUI, so no test here may create a widget.
QTEST_GUILESS_MAIN(TestPingReport)
#include "test_pingreport.moc"
