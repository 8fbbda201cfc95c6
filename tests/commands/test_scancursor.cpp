#include "router/commands/ispreplies.h"
#include "router/commands/voipreplies.h"
#include "router/commands/wirelessreplies.h"
#include "router/linescancursor.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Lines every scan knows, and some noise; chunks cut them anywhere, so parts of them come too.
const QList<QByteArray> kVocabulary = {"Dialout username: bob@isp.example",
                                       "Dialout password: secret",
                                       "Dialout username: ann",
                                       "Ipaddr: 10.0.0.1",
                                       "Ipaddr: 192.168.1.254",
                                       "Mask: 255.255.255.0",
                                       "Disable = true",
                                       "ESSID = home",
                                       "DefaultChannel = 6",
                                       "WPAEnableWPA1 = false",
                                       "WPA = true",
                                       "WPAPSK-Key = k3y",
                                       "ImVoipEndpoint::loginName = x = 0123",
                                       "regstatus = s = registered",
                                       "ImVoipEndpoint::callWaitEnabled = true",
                                       "ImVoipEndpoint::registrar = r = sip.example",
                                       "admin>",
                                       "Password:",
                                       "Login failed",
                                       "Login successful.",
                                       "MAC address: 00:0A:0B",
                                       "route 7 10.0.0.0/8 via 192.168.1.254",
                                       "",
                                       "\xff\xfb\x01",
                                       "Name: Zo\xc3\xab \xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                       "Caf\xe9 Ipaddr"};

// Beyond the scans' own markers: one byte, a mark that text beyond ASCII must not stand in
// for, characters beyond ASCII, and none at all.
const QStringList kMarkers = {"admin>", "Password:", "MAC address:", "open for IP",  "Ipaddr",
                              "a",      "?",         "Zo\u00eb",     "\u043a\u043b", ""};

// The plain reading: the first line that holds the marker.
qsizetype firstLineHolding(const QStringList& lines, const QString& marker) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

QByteArray randomStream(QRandomGenerator& random) {
    QByteArray stream;
    const int lines = random.bounded(1, 60);
    for (int i = 0; i < lines; ++i)
        stream += kVocabulary.at(random.bounded(kVocabulary.size())) + "\r\n";
    return stream;
}

QList<QByteArray> randomChunks(QRandomGenerator& random, const QByteArray& stream) {
    QList<QByteArray> chunks;
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype size = random.bounded(0, 24);
        chunks.append(stream.mid(at, size));
        at += size;
    }
    return chunks;
}

QStringList fields(const TTRouterUserInfo& info) {
    return {info.userName,   info.realm,      info.accountPassword,
            info.wanAddress, info.lanAddress, info.lanMask};
}

QStringList fields(const TWirelessInfo& info) {
    return {
        QString::number(info.wirelessEnabled), info.essid,        QString::number(info.wpaEnabled),
        QString::number(info.wpa1Enabled),     info.preSharedKey, info.defaultChannel};
}

QStringList fields(const TRouterVoIPInfo& info) {
    const TVoIPSetings& sip = info.sipSettings;
    return {info.voipNumber,         info.voipPassword,
            info.registrationStatus, QString::number(info.callWaitEnabled),
            sip.registrar,           sip.registrarPort,
            sip.regExpires,          sip.userDomain,
            sip.outboundProxy,       sip.outboundProxyPort};
}

// One kind of listing read two ways, each keeping its record from pass to pass as the
// operations do.
template <typename Info> struct Pair {
    LineScanCursor cursor;
    Info incremental;
    Info full;
};

} // namespace

// Every pass of a cursor scan gives exactly what a scan of the whole buffer gives, whatever
// the chunks and wherever the buffer is cleared.
class TestScanCursor : public QObject {
    Q_OBJECT

private slots:
    void matchesTheFullScan_data();
    void matchesTheFullScan();
    void restartsAfterAClear();
};

void TestScanCursor::matchesTheFullScan_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 300; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestScanCursor::matchesTheFullScan() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    RouterOutputBuffer output;
    QList<LineScanCursor> markerCursors(kMarkers.size());
    Pair<TTRouterUserInfo> lan, wan, account;
    Pair<TWirelessInfo> wireless;
    Pair<TRouterVoIPInfo> endpoint;
    Pair<AccountConfirmation> confirm;
    for (const QByteArray& chunk : randomChunks(random, randomStream(random))) {
        if (random.bounded(20) == 0)
            output.clear();
        output.appendChunk(chunk);
        const QStringList& lines = output.lines();
        for (qsizetype m = 0; m < kMarkers.size(); ++m) {
            const qsizetype expected = firstLineHolding(lines, kMarkers.at(m));
            QCOMPARE(output.indexOfLineContaining(kMarkers.at(m)), expected);
            QCOMPARE(markerCursors[m].indexOfLineContaining(output, kMarkers.at(m)), expected);
        }
        QCOMPARE(scanLanListing(lan.cursor, output, lan.incremental),
                 scanLanListing(lines, lan.full));
        QCOMPARE(fields(lan.incremental), fields(lan.full));
        QCOMPARE(scanWanListing(wan.cursor, output, wan.incremental),
                 scanWanListing(lines, wan.full));
        QCOMPARE(fields(wan.incremental), fields(wan.full));
        const bool split = seed % 2 == 0;
        QCOMPARE(scanAccountListing(account.cursor, output, split, account.incremental),
                 scanAccountListing(lines, split, account.full));
        QCOMPARE(fields(account.incremental), fields(account.full));
        QCOMPARE(scanWirelessListing(wireless.cursor, output, wireless.incremental),
                 scanWirelessListing(lines, wireless.full));
        QCOMPARE(fields(wireless.incremental), fields(wireless.full));
        scanEndpointListing(endpoint.cursor, output, endpoint.incremental);
        scanEndpointListing(lines, endpoint.full);
        QCOMPARE(fields(endpoint.incremental), fields(endpoint.full));
        confirmAccountListing(confirm.cursor, output, "bob", "secret", confirm.incremental);
        confirmAccountListing(lines, "bob", "secret", confirm.full);
        QCOMPARE(confirm.incremental.name, confirm.full.name);
        QCOMPARE(confirm.incremental.password, confirm.full.password);
    }
}

// A buffer cleared and filled past the old place again is read from its start.
void TestScanCursor::restartsAfterAClear() {
    RouterOutputBuffer output;
    LineScanCursor cursor;
    output.appendChunk("one\r\ntwo\r\nthree");
    QCOMPARE(cursor.indexOfLineContaining(output, "admin>"), -1);
    output.clear();
    output.appendChunk("admin>\r\na\r\nb\r\nc\r\nd");
    QCOMPARE(cursor.indexOfLineContaining(output, "admin>"), 0);
}

QTEST_GUILESS_MAIN(TestScanCursor)
#include "test_scancursor.moc"
