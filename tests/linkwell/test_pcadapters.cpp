#include "linkwell/linkwellpc.h"
#include "linkwell/pcadapters.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/scriptednetworkbackend.h"

#include <QTest>

// The save's reading of the PC's adapters: an adapter whose gateway reads empty is read again,
// at most three times in all, as its lease may still be on its way.
class TestPcAdapters : public QObject {
    Q_OBJECT

private slots:
    void aGatewaylessAdapterIsReadAtMostThreeTimes_data();
    void aGatewaylessAdapterIsReadAtMostThreeTimes();
};

namespace {

const QString kLate = QStringLiteral("Realtek RTL8111 (eth0)");
const QString kReady = QStringLiteral("Intel I219-V (eth1)");
const QString kRouter = QStringLiteral("10.0.0.2");

} // namespace

void TestPcAdapters::aGatewaylessAdapterIsReadAtMostThreeTimes_data() {
    QTest::addColumn<int>("leaseAtReading"); // 0: never
    QTest::addColumn<int>("readings");
    QTest::addColumn<QString>("gateway");
    QTest::newRow("gateway at the first reading") << 1 << 1 << kRouter;
    QTest::newRow("lease by the second reading") << 2 << 2 << kRouter;
    QTest::newRow("lease by the third reading") << 3 << 3 << kRouter;
    QTest::newRow("lease after the third reading") << 4 << 3 << QString();
    QTest::newRow("no lease") << 0 << 3 << QString();
}

void TestPcAdapters::aGatewaylessAdapterIsReadAtMostThreeTimes() {
    QFETCH(int, leaseAtReading);
    ScriptedNetworkBackend network;
    ScriptedNetworkBackend::Adapter late = ScriptedNetworkBackend::connectedAdapter(kLate, kRouter);
    late.facts->gateways.clear();
    network.addAdapter(late);
    network.addAdapter(ScriptedNetworkBackend::connectedAdapter(kReady, kRouter));
    int lateReadings = 0;
    network.setOnRead([&](const QString& description) {
        if (description == kLate && ++lateReadings == leaseAtReading)
            network.adapters()[0].facts->gateways = {kRouter};
    });
    LinkwellPc pc{network, {}, {}, {}};
    RecordingPacer pacer;
    const NetworkCardTable table = readAdapterTable(pc, pacer);
    QCOMPARE(table.size(), 2);
    QFETCH(int, readings);
    QCOMPARE(network.reads().count(kLate), readings);
    QTEST(table[0].DefaultGateway, "gateway");
    // The other adapter had its gateway at once: one reading.
    QCOMPARE(network.reads().count(kReady), 1);
    QCOMPARE(table[1].DefaultGateway, kRouter);
}

QTEST_GUILESS_MAIN(TestPcAdapters)
#include "test_pcadapters.moc"
