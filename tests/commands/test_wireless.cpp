/*
 * Checks reading and saving the wireless settings against a simulated router, and the channel list
 * without one. Loads read a listing and ask the console for the key only when neither the listing
 * nor the caller's record has it. Saves send their lines, then poll for a prompt, and the pacer's
 * recorded pauses show how long they waited. The shared router is reset before each test or row,
 * while tests without a connection use an offline fixture.
 */
#include "router/commands/wirelesschannels.h"
#include "router/commands/wirelessinfo.h"
#include "router/routeraddress.h"
#include "tests/commands/routerfixture.h"

#include <QTest>

namespace {

// The one line a load sends when it does not have to ask the console for the key.
const QString kShow = QStringLiteral("port wireless show");

// One flag sets both WPA switches; a test that needs them apart changes them afterwards. The name
// and the key contain spaces, so the save tests also show that values go out without quotes.
TWirelessInfo record(bool enabled, bool secured) {
    TWirelessInfo info;
    info.wirelessEnabled = enabled;
    info.essid = QStringLiteral("home net");
    info.wpaEnabled = secured;
    info.wpa1Enabled = secured;
    info.preSharedKey = QStringLiteral("a long pass phrase");
    info.defaultChannel = QStringLiteral("11");
    return info;
}

// The pauses shared by both saves: 2000 first, then 1000 for each pass, so promptWaits(3) is 2000,
// 1000, 1000, 1000. Callers append the 500 that follows a prompt.
QList<int> promptWaits(int passes) {
    QList<int> sleeps{2000};
    sleeps << QList<int>(passes, 1000);
    return sleeps;
}

} // namespace

class TestWireless : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadReadsTheListing();
    void loadWithoutKeyAsksTheConsole();
    void loadKeepsAKeyItAlreadyHas();
    void loadSwitchedOff();
    void loadNotConnectedLeavesTheRecord();
    void saveSendsTheWholeRecord_data();
    void saveSendsTheWholeRecord();
    void saveWithoutPromptFailsAfterThreeMinutes();
    void saveNotConnectedSendsNothing();
    void saveFailsWhenTheRouterHangsUpEarly();
    void saveRefusesControlCharacters_data();
    void saveRefusesControlCharacters();
    void keyAndNameSendOnlyWhatIsGiven_data();
    void keyAndNameSendOnlyWhatIsGiven();
    void keyAndNameNotConnected();
    void keyAndNameRefusesControlCharacters();
    void channelList();

private:
    RouterFixture m_router;
};

void TestWireless::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

// Qt Test also calls this between data rows, so no row sees settings saved by the row before.
void TestWireless::init() {
    QVERIFY(m_router.reset());
}

// Polling stops as soon as the listing is complete, so the pass count may vary from one to ten.
// The longest wait is 500 + 10 * 100 = 1500 ms.
void TestWireless::loadReadsTheListing() {
    TWirelessInfo info;
    LoadWirelessInfo(m_router.session, info);
    QVERIFY(info.wirelessEnabled);
    QCOMPARE(info.essid, QStringLiteral("RV650-3C4D5E"));
    QVERIFY(info.wpaEnabled);
    QVERIFY(info.wpa1Enabled);
    QCOMPARE(info.preSharedKey, QStringLiteral("kelpforest42"));
    QCOMPARE(info.defaultChannel, QStringLiteral("6"));
    QTRY_COMPARE(m_router.transcript(), QStringList{kShow});
    const QList<int>& sleeps = m_router.pacer.sleeps();
    QCOMPARE(sleeps.first(), 500);
    QVERIFY(sleeps.size() >= 2 && sleeps.size() <= 11);
    // Every pause after the first must be a 100; any other value would make this count too small.
    QCOMPARE(m_router.pacer.countOf(100), sleeps.size() - 1);
}

// With no key in the listing, the load uses up its ten passes and then fetches the passphrase
// through the console. The network name still comes from the listing.
void TestWireless::loadWithoutKeyAsksTheConsole() {
    QVERIFY(m_router.reset(
        statePatch({{QStringLiteral("wireless/pskKey"), QString()},
                    {QStringLiteral("wireless/passphrase"), QStringLiteral("console phrase")}})));
    TWirelessInfo info;
    LoadWirelessInfo(m_router.session, info);
    QCOMPARE(info.preSharedKey, QStringLiteral("console phrase"));
    QCOMPARE(info.essid, QStringLiteral("RV650-3C4D5E"));
    // The console is entered and left again around the key query; without "exit" the session would
    // stay in the console for the next command.
    QTRY_COMPARE(
        m_router.transcript(),
        (QStringList{kShow, QStringLiteral("console enable"), QString(),
                     QStringLiteral("im show imdot1xrsnkey"), QStringLiteral("exit"), QString()}));
    const QList<int>& sleeps = m_router.pacer.sleeps();
    // The first twelve pauses are the whole listing phase, 500 and ten times 100, plus the 500
    // that starts the console phase. One to ten more passes follow, which gives 13 to 22 in all.
    QCOMPARE(sleeps.mid(0, 12), QList<int>{500} << QList<int>(10, 100) << 500);
    QVERIFY(sleeps.size() > 12 && sleeps.size() <= 22);
}

// A key already in the record survives a listing without one and saves the console query. The ten
// passes still run out, because the load goes on looking for the key in the listing.
void TestWireless::loadKeepsAKeyItAlreadyHas() {
    QVERIFY(m_router.reset(statePatch(QStringLiteral("wireless/pskKey"), QString())));
    TWirelessInfo info;
    info.preSharedKey = QStringLiteral("typed before");
    LoadWirelessInfo(m_router.session, info);
    QCOMPARE(info.preSharedKey, QStringLiteral("typed before"));
    QTRY_COMPARE(m_router.transcript(), QStringList{kShow});
    QCOMPARE(m_router.pacer.countOf(100), 10);
}

// The router stores the switch the other way round, so "disable" true must turn the caller's
// enabled flag off. The two WPA flags are read separately, with WPA on and WPA1 off.
void TestWireless::loadSwitchedOff() {
    QVERIFY(m_router.reset(statePatch(
        {{QStringLiteral("wireless/disable"), true}, {QStringLiteral("wireless/wpa1"), false}})));
    TWirelessInfo info;
    info.wirelessEnabled = true;
    LoadWirelessInfo(m_router.session, info);
    QVERIFY(!info.wirelessEnabled);
    QVERIFY(info.wpaEnabled);
    QVERIFY(!info.wpa1Enabled);
}

// Unlike the VoIP load, which clears the number, this one leaves the caller's record as it was and
// takes no pause.
void TestWireless::loadNotConnectedLeavesTheRecord() {
    OfflineFixture offline;
    TWirelessInfo info = record(true, true);
    LoadWirelessInfo(offline.session, info);
    QCOMPARE(info.essid, record(true, true).essid);
    QCOMPARE(info.preSharedKey, record(true, true).preSharedKey);
    QVERIFY(offline.pacer.sleeps().isEmpty());
}

// The first word is the opposite of enabled. The security word is "true" only when both WPA flags
// are set, so the third row, true and false, sends "false" for both settings.
void TestWireless::saveSendsTheWholeRecord_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("wpa");
    QTest::addColumn<bool>("wpa1");
    QTest::addColumn<QString>("disableWord");
    QTest::addColumn<QString>("securityWord");
    QTest::newRow("on, secured") << true << true << true << QStringLiteral("false")
                                 << QStringLiteral("true");
    QTest::newRow("off, open") << false << false << false << QStringLiteral("true")
                               << QStringLiteral("false");
    QTest::newRow("WPA without version 1 is open")
        << true << true << false << QStringLiteral("false") << QStringLiteral("false");
}

void TestWireless::saveSendsTheWholeRecord() {
    QFETCH(bool, enabled);
    QFETCH(bool, wpa);
    QFETCH(bool, wpa1);
    QFETCH(QString, disableWord);
    QFETCH(QString, securityWord);
    // Starts from a valid record and replaces the two WPA flags, since record() can only set them
    // together.
    TWirelessInfo info = record(enabled, true);
    info.wpaEnabled = wpa;
    info.wpa1Enabled = wpa1;
    QVERIFY(SaveWirelessInfo(m_router.session, m_router.progress, info));
    // The key goes out twice, as the WPA key and as the shared passphrase, and does so in the open
    // row too. Seven lines are expected for every row.
    QTRY_COMPARE(m_router.transcript(),
                 (QStringList{QStringLiteral("port wireless set Disable ") + disableWord,
                              QStringLiteral("port wireless set ESSID home net"),
                              QStringLiteral("port wireless set WPA ") + securityWord,
                              QStringLiteral("port wireless set WPAEnableWPA1 ") + securityWord,
                              QStringLiteral("port wireless set WPAPSK-Key a long pass phrase"),
                              QStringLiteral("wpa set shared passphrase a long pass phrase"),
                              QStringLiteral("port wireless set DefaultChannel 11")}));
    // Reads the simulator's state back, which shows that the lines were not just sent but
    // understood, the space in the name included.
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("wireless/essid")).toString(),
             QStringLiteral("home net"));
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("wireless/defaultChannel")).toString(),
             QStringLiteral("11"));
    // At least one pass is always taken, and 181 is the count at which the save gives up.
    const int passes = m_router.pacer.countOf(1000);
    QVERIFY(passes >= 1 && passes <= 181);
    QCOMPARE(m_router.pacer.sleeps(), promptWaits(passes) << 500);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Saving Wireless settings...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{20});
    // The position is 180 after a timeout as well, so it does not tell success from failure; the
    // return value and the closing 500 do.
    QCOMPARE(m_router.progress.position(), 180);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

// The wait is 2000 + 181 * 1000 = 183000 ms, with no closing 500. The progress display must be
// closed on this path too.
void TestWireless::saveWithoutPromptFailsAfterThreeMinutes() {
    m_router.silenceRouter();
    QVERIFY(!SaveWirelessInfo(m_router.session, m_router.progress, record(true, true)));
    // A router that gives no prompt still receives all seven lines, so a failed save may have
    // changed settings.
    QTRY_COMPARE(m_router.transcript().size(), 7);
    QCOMPARE(m_router.pacer.sleeps(), promptWaits(181));
    QCOMPARE(m_router.progress.position(), 180);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestWireless::saveFailsWhenTheRouterHangsUpEarly() {
    // A session of its own: the logon's "system info" is its first command, the record's
    // second and third lines get their prompts, then the router hangs up.
    SimFaults faults;
    faults.closeAfterCommands = 3;
    m_router.sim.setFaults(faults);
    TTestResults logon;
    RouterLogon(m_router.session,
                m_router.sim.stateValue(QStringLiteral("adminPassword")).toString(),
                parseRouterAddress(m_router.sim.address()), logon);
    // A failed logon has to be caught here, because the save also returns false without a
    // connection and would then pass for the wrong reason.
    QVERIFY(logon.logonOk);
    QVERIFY(!SaveWirelessInfo(m_router.session, m_router.progress, record(true, true)));
    // The save is not undone on failure: the name has changed while the key has not. Prompts for
    // the first lines must therefore not count as success for the whole record.
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("wireless/essid")).toString(),
             QStringLiteral("home net"));
    QVERIFY(m_router.sim.stateValue(QStringLiteral("wireless/pskKey")).toString() !=
            record(true, true).preSharedKey);
}

void TestWireless::saveNotConnectedSendsNothing() {
    OfflineFixture offline;
    QVERIFY(!SaveWirelessInfo(offline.session, offline.progress, record(true, true)));
    QVERIFY(offline.pacer.sleeps().isEmpty());
    QVERIFY(offline.progress.texts().isEmpty());
}

// Each row spoils a single field. The tab ends no line, yet it is refused like the line feed and
// the carriage return.
void TestWireless::saveRefusesControlCharacters_data() {
    QTest::addColumn<QString>("essid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("channel");
    QTest::newRow("line feed in the name")
        << QStringLiteral("net\nsystem restart") << QStringLiteral("key") << QStringLiteral("6");
    // The carriage return is at the very end of the key; the save must refuse it, not trim it and
    // carry on.
    QTest::newRow("carriage return in the key")
        << QStringLiteral("net") << QStringLiteral("key\r") << QStringLiteral("6");
    QTest::newRow("tab in the channel")
        << QStringLiteral("net") << QStringLiteral("key") << QStringLiteral("6\t");
}

void TestWireless::saveRefusesControlCharacters() {
    QFETCH(QString, essid);
    QFETCH(QString, key);
    QFETCH(QString, channel);
    TWirelessInfo info = record(true, true);
    info.essid = essid;
    info.preSharedKey = key;
    info.defaultChannel = channel;
    QVERIFY(!SaveWirelessInfo(m_router.session, m_router.progress, info));
    QVERIFY(m_router.untouched());
}

// An empty field means "leave this setting alone". A key alone makes two lines, a name alone one,
// and both together three with the key first.
void TestWireless::keyAndNameSendOnlyWhatIsGiven_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("essid");
    QTest::addColumn<QStringList>("sent");
    const QString keyLine = QStringLiteral("port wireless set WPAPSK-Key new key");
    const QString phraseLine = QStringLiteral("wpa set shared passphrase new key");
    const QString nameLine = QStringLiteral("port wireless set ESSID new-net");
    QTest::newRow("both") << QStringLiteral("new key") << QStringLiteral("new-net")
                          << QStringList{keyLine, phraseLine, nameLine};
    QTest::newRow("key only") << QStringLiteral("new key") << QString()
                              << QStringList{keyLine, phraseLine};
    QTest::newRow("name only") << QString() << QStringLiteral("new-net") << QStringList{nameLine};
}

void TestWireless::keyAndNameSendOnlyWhatIsGiven() {
    QFETCH(QString, key);
    QFETCH(QString, essid);
    QFETCH(QStringList, sent);
    QVERIFY(SaveWirelessKeyAndName(m_router.session, m_router.progress, key, essid));
    QTRY_COMPARE(m_router.transcript(), sent);
    // The capital S in "Settings" differs from the text SaveWirelessInfo shows; the compare is
    // exact, so the two cannot share one literal.
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Saving Wireless Settings...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{20});
    QCOMPARE(m_router.progress.closeCount(), 1);
    const int passes = m_router.pacer.countOf(1000);
    // Only the shape of the wait is fixed here: the pass count is taken from the run itself.
    QCOMPARE(m_router.pacer.sleeps(), promptWaits(passes) << 500);
}

void TestWireless::keyAndNameNotConnected() {
    OfflineFixture offline;
    QVERIFY(!SaveWirelessKeyAndName(offline.session, offline.progress, QStringLiteral("k"),
                                    QStringLiteral("n")));
    QVERIFY(offline.progress.texts().isEmpty());
    QVERIFY(offline.pacer.sleeps().isEmpty());
}

// The key alone would be acceptable, but it must not go out either: both values are checked before
// the first line is sent.
void TestWireless::keyAndNameRefusesControlCharacters() {
    QVERIFY(!SaveWirelessKeyAndName(m_router.session, m_router.progress, QStringLiteral("k"),
                                    QStringLiteral("n\r\nsystem restart")));
    QVERIFY(m_router.untouched());
}

// Channels lie 5 MHz apart, so channel 6 is 2.412 + 5 * 0.005 = 2.437 GHz. A list index is one
// less than its channel: index 10 gives "11".
void TestWireless::channelList() {
    const QStringList captions = wirelessChannelCaptions();
    QCOMPARE(captions.size(), 11);
    QCOMPARE(captions.first(), QStringLiteral("Channel 1 (2.412 GHz)"));
    QCOMPARE(captions.at(5), QStringLiteral("Channel 6 (2.437 GHz)"));
    QCOMPARE(captions.last(), QStringLiteral("Channel 11 (2.462 GHz)"));
    QCOMPARE(channelForListIndex(0), QStringLiteral("1"));
    QCOMPARE(channelForListIndex(10), QStringLiteral("11"));
}

QTEST_GUILESS_MAIN(TestWireless)
#include "test_wireless.moc"
