#include "pc/networkcards.h"
#include "pc/networkcardsetupflow.h"
#include "pc/networksetup.h"
#include "pc/pcqualificationreport.h"
#include "platform/networkbackend.h"
#include "platform/networkmanagerbackend.h"
#include "tests/pc/fakenetworkcardpage.h"
#include "tests/pc/nmstandin.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptedpresenter.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>
#include <QTimer>

// A NetworkManager that lists its devices but never answers a read of them, on a private bus
// that stands for the system bus: it is asked once, with a short limit, and from then on it
// counts as no NetworkManager at all, the way the programs take a PC without one.
class TestNetworkManagerSilent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aSilentServiceIsWaitedForOnce();
    void theEventLoopRunsWhileAReadWaits();
    void theProgramsTakeItAsNoneAndSaySo();
    void theWindowsThatListTheCardsNameIt();

private:
    // The reads the service has left unanswered so far, of those sent on `bus` before.
    int unansweredReads(const QDBusConnection& bus);

    NmStandIn m_standIn;
    QProcess& m_service = m_standIn.service();
    QString m_address;
    int m_unanswered = 0;
};

void TestNetworkManagerSilent::initTestCase() {
    const QString missing = m_standIn.start(QStringLiteral("tests/pc/nmsilent.py"));
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_address = m_standIn.address();
    // The programs' own backend looks on the system bus: this one.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    QVERIFY(m_standIn.ready());
}

void TestNetworkManagerSilent::cleanupTestCase() {
    m_standIn.stop();
}

// The stand-in handles a connection's calls in order: once it has answered a mark, it has said
// "asked" for every read sent before it on that connection, however slow it was.
int TestNetworkManagerSilent::unansweredReads(const QDBusConnection& bus) {
    const QDBusMessage mark = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.NetworkManager"),
        QStringLiteral("/org/freedesktop/NetworkManager"), QStringLiteral("org.routewise.StandIn"),
        QStringLiteral("Mark"));
    if (bus.call(mark, QDBus::Block, NetworkManagerBackend::kChangeTimeoutMs).type() !=
        QDBusMessage::ReplyMessage)
        return -1;
    QByteArray said = m_service.readAll();
    while (!said.contains("marked\n") && m_service.waitForReadyRead(10000))
        said += m_service.readAll();
    m_unanswered += said.count("asked");
    return m_unanswered;
}

void TestNetworkManagerSilent::aSilentServiceIsWaitedForOnce() {
    // NetworkManager answers in milliseconds; the window waits at most this long for it, and
    // for its checkpoints to go at the end of a set-up.
    QVERIFY(NetworkManagerBackend::kReadTimeoutMs <= 500);
    QVERIFY(NetworkManagerBackend::kCheckpointDestroyTimeoutMs <= 1000);
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("silent"));
    QVERIFY(NetworkManagerBackend::isRunning(bus));
    NetworkManagerBackend backend(bus);
    const int before = unansweredReads(bus);
    QVERIFY(backend.listWiredAdapters().isEmpty());
    QVERIFY(backend.stoppedAnswering());
    // Four devices, one wait: the other three are never asked about.
    QCOMPARE(unansweredReads(bus) - before, 1);
    QVERIFY(!backend.readAdapter(QStringLiteral("eth0")).has_value());
    QCOMPARE(backend.switchOn(QStringLiteral("eth0")), NetworkChangeOutcome::NotApplicable);
    QCOMPARE(unansweredReads(bus) - before, 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("silent"));
}

// While the read waits, the window's timers fire (and with them its painting and input): the
// service never answers, so every tick during the call came while the read was outstanding.
void TestNetworkManagerSilent::theEventLoopRunsWhileAReadWaits() {
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("waiting"));
    NetworkManagerBackend backend(bus);
    bool reading = false;
    int ticksWhileReading = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ticksWhileReading += reading ? 1 : 0; });
    tick.start(10);
    reading = true;
    QVERIFY(backend.listWiredAdapters().isEmpty());
    reading = false;
    QVERIFY(backend.stoppedAnswering());
    QVERIFY(ticksWhileReading > 0);
    unansweredReads(bus);
    QDBusConnection::disconnectFromBus(QStringLiteral("waiting"));
}

void TestNetworkManagerSilent::theProgramsTakeItAsNoneAndSaySo() {
    const std::unique_ptr<NetworkBackend> backend = makeNetworkBackend();
    const QDBusConnection system = QDBusConnection::systemBus();
    const int before = unansweredReads(system);
    // Listed from the system's own files instead, as on a PC without NetworkManager.
    backend->listWiredAdapters();
    QCOMPARE(unansweredReads(system) - before, 1);
    QCOMPARE(backend->setAutomaticAddress(QStringLiteral("eth0")),
             NetworkChangeOutcome::Unsupported);
    QCOMPARE(backend->lastChangeFailure(), NetworkManagerBackend::silenceText());
    QCOMPARE(NetworkSetupRefusalText(kNetworkSetupUnsupported, backend->lastChangeFailure()),
             QStringLiteral("This PC's NetworkManager does not answer, so its network card "
                            "cannot be set up from here."));
    backend->readAdapter(QStringLiteral("eth0"));
    QCOMPARE(unansweredReads(system) - before, 1);
}

// The report of the PC check and the network page say it as soon as they show the cards, on
// the page once however often its list is read again or a set-up is refused.
void TestNetworkManagerSilent::theWindowsThatListTheCardsNameIt() {
    const std::unique_ptr<NetworkBackend> backend = makeNetworkBackend();
    QVERIFY(backend->serviceSilence().isEmpty());
    QVERIFY(PCQualificationNetworkNote(*backend).isEmpty());
    NetworkCardTable table;
    BuildNetworkCardTable(*backend, ListNetworkCards(*backend), table);
    QCOMPARE(backend->serviceSilence(), NetworkManagerBackend::silenceText());
    QCOMPARE(PCQualificationNetworkNote(*backend),
             QStringLiteral("This PC's NetworkManager does not answer, so the network adapter was "
                            "read from the system itself. The wizard cannot set up the network "
                            "card while NetworkManager does not answer."));

    FakeNetworkCardPage page;
    RecordingPacer pacer;
    RecordingProgress progress;
    ScriptedPresenter presenter;
    TNetworkCardInfo selected;
    NetworkCardSetup setup{
        *backend, pacer, progress, presenter, table, selected, QStringLiteral("192.168.1.254")};
    ShowChosenNetworkCard(page, setup);
    const QString told = QStringLiteral("This PC's NetworkManager does not answer, so its "
                                        "network card cannot be set up from here. Set the card "
                                        "up by hand as described above, then press Next.");
    QCOMPARE(page.notes, QStringList{told});
    QVERIFY(presenter.shownNumbers().isEmpty());
}

QTEST_GUILESS_MAIN(TestNetworkManagerSilent)
#include "test_networkmanagersilent.moc"
