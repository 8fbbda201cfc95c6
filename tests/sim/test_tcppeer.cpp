#include "sim/tcppeer.h"

#include <memory>

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

namespace {

// Both ends of one connection in this process; neither runs an event loop, so what reaches
// an end waits in its kernel queue.
struct Connection {
    QTcpServer server;
    QTcpSocket client;
    std::unique_ptr<QTcpSocket> accepted;

    bool open(const QHostAddress& listenAt, const QHostAddress& connectTo) {
        if (!server.listen(listenAt))
            return false;
        client.connectToHost(connectTo, server.serverPort());
        if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
            return false;
        accepted.reset(server.nextPendingConnection());
        return accepted != nullptr;
    }
};

// Until `end` sees nothing under way to or from its peer, at most 5 s (the kernel's thread
// may hand the bytes over late on a busy machine).
TcpPeerGap settledGap(const QTcpSocket& end) {
    const QDeadlineTimer deadline(5000);
    TcpPeerGap gap = tcpPeerGap(end.socketDescriptor());
    while (gap.known && (gap.toPeer > 0 || gap.fromPeer > 0) && !deadline.hasExpired()) {
        QThread::msleep(1);
        gap = tcpPeerGap(end.socketDescriptor());
    }
    return gap;
}

} // namespace

// What the kernel says of the bytes between the two ends of a connection on this machine.
class TestTcpPeer : public QObject {
    Q_OBJECT

private slots:
    void bytesAreFollowedToThePeer_data();
    void bytesAreFollowedToThePeer();
    void aConnectionWithoutItsPeerIsNotKnown();
};

void TestTcpPeer::bytesAreFollowedToThePeer_data() {
    QTest::addColumn<QHostAddress>("listenAt");
    QTest::addColumn<QHostAddress>("connectTo");
    QTest::newRow("ipv4") << QHostAddress(QHostAddress::LocalHost)
                          << QHostAddress(QHostAddress::LocalHost);
    QTest::newRow("ipv6") << QHostAddress(QHostAddress::LocalHostIPv6)
                          << QHostAddress(QHostAddress::LocalHostIPv6);
    QTest::newRow("ipv4 client of a dual-stack listener")
        << QHostAddress(QHostAddress::Any) << QHostAddress(QHostAddress::LocalHost);
}

void TestTcpPeer::bytesAreFollowedToThePeer() {
    QFETCH(QHostAddress, listenAt);
    QFETCH(QHostAddress, connectTo);
    Connection connection;
    if (!connection.open(listenAt, connectTo))
        QSKIP("no such loopback address here");
    QTcpSocket& router = *connection.accepted;

    const TcpPeerGap idle = tcpPeerGap(router.socketDescriptor());
    QVERIFY(idle.known);
    QCOMPARE(idle.unread, 0);

    router.write("Password:");
    QVERIFY(router.flush());
    const TcpPeerGap sent = settledGap(router);
    QVERIFY(sent.known);
    QCOMPARE(sent.toPeer, 0);
    const TcpPeerGap arrived = tcpPeerGap(connection.client.socketDescriptor());
    QVERIFY(arrived.known);
    QCOMPARE(arrived.unread, 9);
    QCOMPARE(arrived.fromPeer, 0);

    connection.client.write("admin\r\n");
    QVERIFY(connection.client.flush());
    const TcpPeerGap line = settledGap(router);
    QCOMPARE(line.fromPeer, 0);
    QCOMPARE(line.unread, 7);
    QVERIFY(router.waitForReadyRead(5000));
    QCOMPARE(router.readAll(), QByteArray("admin\r\n"));
    QCOMPARE(tcpPeerGap(router.socketDescriptor()).unread, 0);
}

void TestTcpPeer::aConnectionWithoutItsPeerIsNotKnown() {
    QCOMPARE(tcpPeerGap(-1).known, false);
    Connection connection;
    QVERIFY(connection.open(QHostAddress::LocalHost, QHostAddress::LocalHost));
    connection.client.abort();
    QVERIFY(connection.accepted->waitForDisconnected(5000) ||
            connection.accepted->state() == QAbstractSocket::UnconnectedState);
    QCOMPARE(tcpPeerGap(connection.accepted->socketDescriptor()).known, false);
}

QTEST_GUILESS_MAIN(TestTcpPeer)
#include "test_tcppeer.moc"
