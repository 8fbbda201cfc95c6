/*
 * Asks a probe process, running under user and group id 65534, to change a network card that
 * NetworkManager lets root alone change. initTestCase starts the rig and stores the card's
 * description, so it has to succeed before a case can run. Each data row names one operation;
 * probeAsNobody runs the probe with it and turns the key=value lines it prints into a map. The
 * case then checks the result code in that map and the sentence a user would read.
 */
#include "pc/networksetup.h"
#include "tests/support/nmrig.h"

#include <memory>

#include <QProcess>
#include <QTest>

// A NetworkManager that lets only root change things, asked by a user without rights: every
// change is refused, with NetworkManager's own words.
class TestNetworkManagerRefusal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void changesOfAUserWithoutRightsAreRefused_data();
    void changesOfAUserWithoutRightsAreRefused();

private:
    QMap<QString, QString> probeAsNobody(const QString& operation);

    std::unique_ptr<NetworkManagerRig> m_rig;
    QString m_card;
};

void TestNetworkManagerRefusal::initTestCase() {
    NetworkManagerRig::Options options;
    options.authorisation = QStringLiteral("root-only");
    // The probe connects under another user id than the test itself, so the bus has to admit other
    // users as well.
    options.busForEveryUser = true;
    m_rig = std::make_unique<NetworkManagerRig>(QStringLiteral("ns16r"), options);
    if (!m_rig->start())
        QSKIP(qPrintable(m_rig->skippedBecause()));
    // No backend lists the cards here, so the description is put together by hand; it is the text
    // the probe gets to find the card by.
    m_card = QStringLiteral("veth Ethernet adapter (%1)").arg(m_rig->pcInterface());
    // The profile is added with a fixed address but not brought up, so there is something to
    // switch on and something to change to DHCP.
    QVERIFY2(m_rig->nmcli({"connection", "add", "type", "ethernet", "ifname", m_rig->pcInterface(),
                           "con-name", "pc-eth", "ipv4.method", "manual", "ipv4.addresses",
                           m_rig->address(51) + "/24", "ipv6.method", "disabled",
                           "connection.autoconnect", "no"}),
             qPrintable(m_rig->lastError()));
}

// Returns a value, so QVERIFY, which returns nothing on failure, cannot be used in here; trouble
// shows as missing keys in the map.
QMap<QString, QString> TestNetworkManagerRefusal::probeAsNobody(const QString& operation) {
    QProcess process;
    // setpriv sets the ids and then becomes the probe. Clearing the supplementary groups keeps
    // memberships of the test's own user from lending the probe rights.
    process.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups"), QStringLiteral(NMSETUPPROBE),
                   m_rig->busAddress(), m_card, operation});
    process.waitForFinished(20000);
    QMap<QString, QString> values;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        // Splits at the first equals sign, so "failure=a=b" gives the key "failure" and the value
        // "a=b". Lines without a sign, or with nothing before it, are dropped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    // With no values at all the caller's comparison fails on an empty result, so what the probe
    // wrote to its error output is logged as the explanation.
    if (values.isEmpty())
        qWarning("%s", process.readAllStandardError().constData());
    return values;
}

void TestNetworkManagerRefusal::changesOfAUserWithoutRightsAreRefused_data() {
    QTest::addColumn<QString>("operation");
    QTest::newRow("switch on") << QStringLiteral("enable");
    QTest::newRow("automatic address") << QStringLiteral("dhcp");
}

void TestNetworkManagerRefusal::changesOfAUserWithoutRightsAreRefused() {
    QFETCH(QString, operation);
    const auto values = probeAsNobody(operation);
    QCOMPARE(values.value(QStringLiteral("result")), QString::number(kNetworkSetupAccessDenied));
    const QString words = values.value(QStringLiteral("failure"));
    QVERIFY2(!words.isEmpty(), "NetworkManager's reason is kept");
    QVERIFY(IsNetworkSetupRefusal(kNetworkSetupAccessDenied));
    // The sentence ends in exactly one full stop: it is added when NetworkManager's words lack one
    // and left alone when they have it.
    QCOMPARE(NetworkSetupRefusalText(kNetworkSetupAccessDenied, words),
             QStringLiteral("This PC did not allow its network card to be set up: ") + words +
                 (words.endsWith(u'.') ? QString() : QStringLiteral(".")));
    qInfo("NetworkManager said: %s", qPrintable(words));
}

QTEST_GUILESS_MAIN(TestNetworkManagerRefusal)
#include "test_networkmanagerrefusal.moc"
