/*
 * Times exchanges with a simulator over loopback sockets, using Qt Test's benchmark loops.
 * initTestCase starts the one simulator that the benchmarks share, and logOn and readPrompt carry
 * the dialogue. The two round-trip tests log on before the timed part, whereas twentyLogons times
 * the logons themselves.
 */
#include "sim/simthread.h"

#include <QTcpSocket>
#include <QTest>

// How fast the simulator answers: one command's round trip, the ADSL listing, many sessions.
class BenchSimReplies : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void systemInfoRoundTrip();
    void adslListingRoundTrip();
    void twentyLogons();

private:
    static bool readPrompt(QTcpSocket& socket);
    bool logOn(QTcpSocket& socket) const;

    SimThread m_sim;
};

// Testing the end of all bytes so far also catches a prompt split between reads. The 2000 ms limit
// applies to each wait, not to the whole reply.
bool BenchSimReplies::readPrompt(QTcpSocket& socket) {
    QByteArray received;
    while (!received.endsWith("admin>\r\n")) {
        if (!socket.waitForReadyRead(2000))
            return false;
        received += socket.readAll();
    }
    return true;
}

bool BenchSimReplies::logOn(QTcpSocket& socket) const {
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_sim.port());
    if (!socket.waitForConnected(2000))
        return false;
    socket.write("admin\r\n");
    if (!socket.waitForReadyRead(2000))
        return false;
    // Discards the answer to the user name, so readPrompt starts with what follows.
    socket.readAll();
    socket.write("kelpy\r\n");
    return readPrompt(socket);
}

void BenchSimReplies::initTestCase() {
    QVERIFY(m_sim.start());
}

void BenchSimReplies::systemInfoRoundTrip() {
    QTcpSocket socket;
    QVERIFY(logOn(socket));
    QBENCHMARK {
        socket.write("system info\r\n");
        QVERIFY(readPrompt(socket));
    }
}

void BenchSimReplies::adslListingRoundTrip() {
    QTcpSocket socket;
    QVERIFY(logOn(socket));
    QBENCHMARK {
        socket.write("port a1 show\r\n");
        QVERIFY(readPrompt(socket));
    }
}

void BenchSimReplies::twentyLogons() {
    QBENCHMARK {
        QTcpSocket sockets[20];
        for (QTcpSocket& socket : sockets)
            QVERIFY(logOn(socket));
    }
}

QTEST_GUILESS_MAIN(BenchSimReplies)
#include "bench_simreplies.moc"
