/*
 * Runs LoadVoIPInfo and SaveVoIPInfo against a simulated router and checks the lines it received,
 * the pauses taken, the progress shown and the values left behind. Connected tests share one
 * router, started once and reset before each test or data row, so a transcript belongs to a single
 * run. Pauses go through a pacer that records them, which lets a test count the polling passes a
 * command made. Cases without a connection build an offline fixture of their own.
 */
#include "router/commands/voipinfo.h"
#include "tests/commands/routerfixture.h"

#include <QJsonArray>
#include <QTest>

namespace {

// Builds the simulated state of one phone line. The two ports differ (5070 and 5071), so a loader
// that mixed up registrar and outbound proxy would fail the compares in loadReadsTheEndpointsItem.
QJsonObject endpoint(const QString& number, const QString& registrar) {
    return {{QStringLiteral("loginName"), number},
            {QStringLiteral("password"), QStringLiteral("linepw")},
            {QStringLiteral("registrar"), registrar},
            {QStringLiteral("registrarPort"), QStringLiteral("5070")},
            {QStringLiteral("regExpires"), QStringLiteral("1800")},
            {QStringLiteral("userDomain"), QStringLiteral("voice.example")},
            {QStringLiteral("outboundServer"), QStringLiteral("proxy.voice.example")},
            {QStringLiteral("outboundServerPort"), QStringLiteral("5071")},
            {QStringLiteral("callWait"), true}};
}

// The array position decides the console item: the first entry is item0 and is asked for as
// endpoint 1, the second is item1 and endpoint 2.
QJsonObject twoLines() {
    return {{QStringLiteral("voip"),
             QJsonObject{
                 {QStringLiteral("endpoints"),
                  QJsonArray{endpoint(QStringLiteral("5550101"), QStringLiteral("sip.one")),
                             endpoint(QStringLiteral("5550202"), QStringLiteral("sip.two"))}}}}};
}

// These values come back word for word in the lines saveSendsTheLineInOrder expects, so a change
// here needs the same change there.
TVoIPSetings sipSettings() {
    TVoIPSetings settings;
    settings.registrar = QStringLiteral("sip.provider.example");
    settings.registrarPort = QStringLiteral("5060");
    settings.regExpires = QStringLiteral("3600");
    settings.userDomain = QStringLiteral("provider.example");
    settings.outboundProxy = QStringLiteral("proxy.provider.example");
    settings.outboundProxyPort = QStringLiteral("5060");
    return settings;
}

// A connected load ends with these three lines. The empty strings stand for bare line ends, which
// the transcript keeps as entries of their own.
QStringList leaveConsole() {
    return {QStringLiteral("exit"), QString(), QString()};
}

} // namespace

class TestVoip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadReadsTheEndpointsItem_data();
    void loadReadsTheEndpointsItem();
    void loadUnregisteredLine();
    void loadNotConnectedStillLeavesTheConsole();
    void loadRefusesAnEndpointThatIsNoNumber();
    void saveSendsTheLineInOrder_data();
    void saveSendsTheLineInOrder();
    void saveWithoutPromptFails();
    void saveIsNotConfirmedByAnEarlierPrompt();
    void saveNotConnectedSendsNothing();
    void saveRefusesControlCharacters_data();
    void saveRefusesControlCharacters();

private:
    RouterFixture m_router;
};

// Qt Test calls this once before the first test; if the router does not start, no test runs and
// the simulator's error text is shown.
void TestVoip::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

// Runs before every data row as well as every plain test. A test that needs another router state
// calls reset again with a patch.
void TestVoip::init() {
    QVERIFY(m_router.reset());
}

void TestVoip::loadReadsTheEndpointsItem_data() {
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("registrar");
    QTest::newRow("endpoint 1 is item 0") << QStringLiteral("1") << QStringLiteral("item0")
                                          << QStringLiteral("5550101") << QStringLiteral("sip.one");
    QTest::newRow("endpoint 2 is item 1") << QStringLiteral("2") << QStringLiteral("item1")
                                          << QStringLiteral("5550202") << QStringLiteral("sip.two");
}

// Loads one of two lines and checks that all fields come from that line's item. The pauses
// expected at the end add up to 1000 + 30 * 300 + 200 + 300 = 10500 ms, and the last two belong to
// leaving the console.
void TestVoip::loadReadsTheEndpointsItem() {
    QFETCH(QString, endpoint);
    QFETCH(QString, item);
    QFETCH(QString, number);
    QFETCH(QString, registrar);
    QVERIFY(m_router.reset(twoLines()));
    TRouterVoIPInfo info;
    LoadVoIPInfo(m_router.session, endpoint, info);
    QCOMPARE(info.voipNumber, number);
    QCOMPARE(info.voipPassword, QStringLiteral("linepw"));
    QCOMPARE(info.registrationStatus, QStringLiteral("registered"));
    QVERIFY(info.callWaitEnabled);
    QCOMPARE(info.sipSettings.registrar, registrar);
    QCOMPARE(info.sipSettings.registrarPort, QStringLiteral("5070"));
    QCOMPARE(info.sipSettings.regExpires, QStringLiteral("1800"));
    QCOMPARE(info.sipSettings.userDomain, QStringLiteral("voice.example"));
    QCOMPARE(info.sipSettings.outboundProxy, QStringLiteral("proxy.voice.example"));
    QCOMPARE(info.sipSettings.outboundProxyPort, QStringLiteral("5071"));
    // Polls instead of comparing once, because the router may still be receiving the last lines
    // when LoadVoIPInfo returns.
    QTRY_COMPARE(m_router.transcript(),
                 QStringList({QStringLiteral("console enable"),
                              QStringLiteral("im show ImVoipEndpoint ") + item}) +
                     leaveConsole());
    // Expects one CR LF per transcript entry, the empty lines included: five entries, five line
    // endings.
    QCOMPARE(m_router.lineEndings(),
             QList<QByteArray>(m_router.transcript().size(), QByteArrayLiteral("\r\n")));
    // All 30 passes run: at least ten seconds.
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{1000} << QList<int>(30, 300) << 200 << 300);
}

void TestVoip::loadUnregisteredLine() {
    QVERIFY(m_router.reset(twoLines()));
    SimFaults faults;
    faults.voipUnregistered = true;
    m_router.sim.setFaults(faults);
    TRouterVoIPInfo info;
    LoadVoIPInfo(m_router.session, QStringLiteral("1"), info);
    QCOMPARE(info.registrationStatus, QStringLiteral("unregistered"));
    QCOMPARE(info.voipNumber, QStringLiteral("5550101"));
}

// Without a connection the old number is cleared but the registration status keeps the caller's
// value. The pauses are just the 200 and 300 that also close a connected load; neither the first
// 1000 nor the 30 passes happen.
void TestVoip::loadNotConnectedStillLeavesTheConsole() {
    OfflineFixture offline;
    TRouterVoIPInfo info;
    info.voipNumber = QStringLiteral("stale");
    info.registrationStatus = QStringLiteral("registered");
    LoadVoIPInfo(offline.session, QStringLiteral("1"), info);
    QVERIFY(info.voipNumber.isEmpty());
    QCOMPARE(info.registrationStatus, QStringLiteral("registered"));
    QCOMPARE(offline.pacer.sleeps(), (QList<int>{200, 300}));
}

// An endpoint that is not a number is turned down before the router is contacted, yet the stale
// number is still cleared, so a caller does not go on showing another line's number.
void TestVoip::loadRefusesAnEndpointThatIsNoNumber() {
    TRouterVoIPInfo info;
    info.voipNumber = QStringLiteral("stale");
    LoadVoIPInfo(m_router.session, QStringLiteral("x"), info);
    QVERIFY(info.voipNumber.isEmpty());
    QVERIFY(m_router.untouched());
}

// The words are compared exactly and are not uniform: silence suppression goes out as "enable" or
// "disabled", call waiting as "enabled" or "disabled".
void TestVoip::saveSendsTheLineInOrder_data() {
    QTest::addColumn<bool>("silence");
    QTest::addColumn<bool>("callWait");
    QTest::addColumn<QString>("silenceLine");
    QTest::addColumn<QString>("callWaitWord");
    QTest::newRow("suppression, call waiting")
        << true << true << QStringLiteral("voip set sip silencesuppression enable")
        << QStringLiteral("enabled");
    QTest::newRow("neither") << false << false
                             << QStringLiteral("voip set sip silencesuppression disabled")
                             << QStringLiteral("disabled");
}

void TestVoip::saveSendsTheLineInOrder() {
    QFETCH(bool, silence);
    QFETCH(bool, callWait);
    QFETCH(QString, silenceLine);
    QFETCH(QString, callWaitWord);
    // The number 5550202 is used three times, as epname, loginName and displayname; the endpoint
    // "2" only picks the line.
    QVERIFY(SaveVoIPInfo(m_router.session, m_router.progress, true, silence, callWait,
                         sipSettings(), QStringLiteral("linepw"), QStringLiteral("5550202"),
                         QStringLiteral("2"), QStringLiteral("5004")));
    // The word order differs between the two prefixes: SIP settings name the endpoint before
    // "set", the line's own settings after it.
    const QString sip = QStringLiteral("voip endpoint 2 set sip ");
    const QString endpoint = QStringLiteral("voip set endpoint 2 ");
    // Eighteen entries: ten settings, then four endpoint lines that are each followed by an empty
    // line. The order is part of what is checked.
    QCOMPARE(
        m_router.transcript(),
        (QStringList{QStringLiteral("voip set protocol sip"), silenceLine,
                     endpoint + QStringLiteral("call wait ") + callWaitWord,
                     QStringLiteral("voip set rtp port 5004"),
                     sip + QStringLiteral("regproxy sip.provider.example"),
                     sip + QStringLiteral("regport 5060"), sip + QStringLiteral("regexpires 3600"),
                     sip + QStringLiteral("userdomain provider.example"),
                     sip + QStringLiteral("outboundserver proxy.provider.example"),
                     sip + QStringLiteral("outboundserverport 5060"),
                     endpoint + QStringLiteral("epname 5550202"), QString(),
                     endpoint + QStringLiteral("loginName 5550202"), QString(),
                     endpoint + QStringLiteral("password linepw"), QString(),
                     endpoint + QStringLiteral("displayname 5550202"), QString()}));
    // Endpoint 2 on the command line is position 1 in the simulator's state, the same shift by one
    // as in the load.
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("voip/endpoints/1/loginName")).toString(),
             QStringLiteral("5550202"));
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("voip/endpoints/1/callWait")).toBool(),
             callWait);
    // How many one-second passes are needed depends on when the prompt arrives, so only the range
    // is fixed; 16 is the limit that saveWithoutPromptFails runs into.
    const int passes = m_router.pacer.countOf(1000);
    QVERIFY(passes >= 1 && passes <= 16);
    // The closing 500 appears only on success; a save that gives up ends with its last 1000.
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{2000} << QList<int>(passes, 1000) << 500);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Saving VoIP information...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{180});
    // Success moves the bar to its maximum of 180 however few passes ran, whereas a failed save
    // leaves it at the pass count.
    QCOMPARE(m_router.progress.position(), 180);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

// The silenced router still takes in lines but gives no prompt. The save waits 2000 + 16 * 1000 =
// 18000 ms, reports failure with the bar at 16, and still closes the progress display once.
void TestVoip::saveWithoutPromptFails() {
    m_router.silenceRouter();
    QVERIFY(!SaveVoIPInfo(m_router.session, m_router.progress, true, false, true, sipSettings(),
                          QStringLiteral("pw"), QStringLiteral("5550101"), QStringLiteral("1"),
                          QStringLiteral("5004")));
    // All 18 lines arrive even though none is answered: the save sends the whole set before it
    // judges the outcome.
    QTRY_COMPARE(m_router.transcript().size(), 18);
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{2000} << QList<int>(16, 1000));
    QCOMPARE(m_router.progress.position(), 16);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestVoip::saveIsNotConfirmedByAnEarlierPrompt() {
    // An earlier command leaves its prompt in the buffer; then the router goes quiet.
    m_router.session.SendRouterLine(QStringLiteral("voip show"));
    // The old prompt must already be in the session's output before the router goes quiet.
    // Otherwise the save would fail simply for want of any prompt and the case would prove
    // nothing.
    QTRY_VERIFY(m_router.session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) >=
                0);
    m_router.silenceRouter();
    QVERIFY(!SaveVoIPInfo(m_router.session, m_router.progress, true, false, true, sipSettings(),
                          QStringLiteral("pw"), QStringLiteral("5550101"), QStringLiteral("1"),
                          QStringLiteral("5004")));
}

// The connection is checked first: no pause is taken and no progress text appears.
void TestVoip::saveNotConnectedSendsNothing() {
    OfflineFixture offline;
    QVERIFY(!SaveVoIPInfo(offline.session, offline.progress, true, false, true, sipSettings(),
                          QStringLiteral("pw"), QStringLiteral("5550101"), QStringLiteral("1"),
                          QStringLiteral("5004")));
    QVERIFY(offline.pacer.sleeps().isEmpty());
    QVERIFY(offline.progress.texts().isEmpty());
}

// Each row puts the same text into one field. Its CR LF would end the command early and make the
// rest a command line of its own.
void TestVoip::saveRefusesControlCharacters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    const QString injected = QStringLiteral("x\r\nsystem restart");
    for (const char* field :
         {"registrar", "outboundProxyPort", "password", "number", "endpoint", "rtpPort"})
        QTest::newRow(field) << QString::fromLatin1(field) << injected;
}

void TestVoip::saveRefusesControlCharacters() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    TVoIPSetings settings = sipSettings();
    QString password = QStringLiteral("pw");
    QString number = QStringLiteral("5550101");
    QString endpoint = QStringLiteral("1");
    QString rtpPort = QStringLiteral("5004");
    // The pointers and the names below run in parallel: "password" is at index 2 in both. A new
    // row needs an entry at the same place in each, since indexOf gives -1 for a name it does not
    // find.
    QString* targets[] = {
        &settings.registrar, &settings.outboundProxyPort, &password, &number, &endpoint, &rtpPort};
    const QStringList names = {QStringLiteral("registrar"), QStringLiteral("outboundProxyPort"),
                               QStringLiteral("password"),  QStringLiteral("number"),
                               QStringLiteral("endpoint"),  QStringLiteral("rtpPort")};
    *targets[names.indexOf(field)] = value;
    QVERIFY(!SaveVoIPInfo(m_router.session, m_router.progress, true, false, true, settings,
                          password, number, endpoint, rtpPort));
    // The refusal has to come before the first line is sent, so that no part of the settings is
    // applied.
    QVERIFY(m_router.untouched());
}

// Needs no display, only a core application. The moc include after it is required because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestVoip)
#include "test_voip.moc"
