#include "platform/networkmanagerbackend.h"
#include "tests/pc/nmstandin.h"

#include <QDBusConnection>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// A NetworkManager whose checkpoint first asks for an administrator's password, on a private
// bus: the window keeps running while the user answers, and a checkpoint that comes after
// the set-up stopped waiting for it is removed, never left to roll the changes back.
class TestNetworkManagerPrompt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aCheckpointAnsweredWhileWaitedForIsKept();
    void aCheckpointAnsweredLateIsRemoved();

private:
    // What the stand-in has said so far.
    QByteArray said();
    // The checkpoint the stand-in made last.
    QString lastCreated();

    NmStandIn m_standIn;
    QProcess& m_service = m_standIn.service();
    QString m_address;
    QByteArray m_said;
};

namespace {

const QString kAdapter = QStringLiteral("Test Ethernet (eth0)");
constexpr int kRollbackSeconds = 30;

// The stand-in answers its reads at once, but a loaded machine may hold it up past the reads'
// short limit, and the backend would then take it for a wedged service. The checkpoints are
// under test here, not that limit.
NetworkManagerBackend::Options patientReads() {
    NetworkManagerBackend::Options options;
    options.readTimeoutMs = NetworkManagerBackend::kChangeTimeoutMs;
    return options;
}

} // namespace

void TestNetworkManagerPrompt::initTestCase() {
    const QString missing = m_standIn.start(QStringLiteral("tests/pc/nmprompt.py"));
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_address = m_standIn.address();
    QVERIFY(m_standIn.ready());
}

void TestNetworkManagerPrompt::cleanupTestCase() {
    m_standIn.stop();
}

QByteArray TestNetworkManagerPrompt::said() {
    m_said += m_service.readAll();
    return m_said;
}

QString TestNetworkManagerPrompt::lastCreated() {
    static const QRegularExpression created(QStringLiteral("created (\\S+)\n"));
    QString path;
    for (auto it = created.globalMatch(QString::fromUtf8(said())); it.hasNext();)
        path = it.next().captured(1);
    return path;
}

// The user answers the prompt while the set-up waits: the window's timers ran meanwhile (one
// of them gave the answer), and the checkpoint is the set-up's until it ends.
void TestNetworkManagerPrompt::aCheckpointAnsweredWhileWaitedForIsKept() {
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("kept"));
    NetworkManagerBackend backend(bus, patientReads());
    const qsizetype asked = said().count("checkpoint asked");
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (said().count("checkpoint asked") == asked + 1) {
            m_service.write("answer\n");
            user.stop();
        }
    });
    user.start(10);
    QVERIFY(backend.createCheckpoint(kAdapter, kRollbackSeconds));
    QVERIFY(!user.isActive());
    QTRY_VERIFY(!lastCreated().isEmpty());
    const QString path = lastCreated();
    backend.destroyCheckpoints();
    QTRY_VERIFY(said().contains(QStringLiteral("destroyed %1\n").arg(path).toUtf8()));
    QDBusConnection::disconnectFromBus(QStringLiteral("kept"));
}

void TestNetworkManagerPrompt::aCheckpointAnsweredLateIsRemoved() {
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("late"));
    NetworkManagerBackend::Options options = patientReads();
    options.checkpointCreateWaitMs = 100;
    NetworkManagerBackend backend(bus, options);
    const qsizetype asked = said().count("checkpoint asked");
    const QString before = lastCreated();
    // The set-up goes on without it, as on a system without checkpoints.
    QVERIFY(!backend.createCheckpoint(kAdapter, kRollbackSeconds));
    QVERIFY(!backend.stoppedAnswering());
    QTRY_COMPARE(said().count("checkpoint asked"), asked + 1);
    m_service.write("answer\n");
    QTRY_VERIFY(lastCreated() != before);
    const QString path = lastCreated();
    QTRY_VERIFY(said().contains(QStringLiteral("destroyed %1\n").arg(path).toUtf8()));
    QVERIFY(!said().contains(QStringLiteral("adjusted %1\n").arg(path).toUtf8()));
    QDBusConnection::disconnectFromBus(QStringLiteral("late"));
}

QTEST_GUILESS_MAIN(TestNetworkManagerPrompt)
#include "test_networkmanagerprompt.moc"
