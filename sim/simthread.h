#pragma once

#include "sim/simconfig.h"
#include "sim/simfaults.h"
#include "sim/transcript.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class QThread;
class SimRouter;

// The simulator on a thread of its own, for tests: the test's thread may sleep inside Pacer
// passes while the router answers.
//
//     SimThread sim;
//     QVERIFY(sim.start());
//     session.ConnectRouter(parseRouterAddress(sim.address()));
//     ...
//     QCOMPARE(sim.transcript(), expected);
//
// Every member may be called from the test's thread at any time; calls that touch the router
// wait until the router's thread has carried them out.
//
// State values are the state file's JSON (sim/routerstatejson.cpp has every key). The main ones:
//   adminPassword, macAddress,
//   adsl/{synchronised, localSnrMargin, remoteSnrMargin, localLineAttn, remoteLineAttn},
//   pppoe/<transport>/{enabled, username, password, localAddress, remoteAddress, options},
//   interfaces/<name>/{ipaddress, netmask, attach}, routes[] {name, destination, netmask,
//   gateway, interface}, wireless/{disable, essid, wpa, wpa1, pskKey, defaultChannel,
//   passphrase}, voip/{protocol, silenceSuppression, rtpPort, endpoints[0..1] {epname,
//   loginName, password, displayName, registrar, registrarPort, regExpires, userDomain,
//   outboundServer, outboundServerPort, callWait}}, dhcpServer/{enabled, bootp, ranges[]
//   {start, end}}, pingHosts[].
class SimThread {
public:
    SimThread();
    ~SimThread();
    SimThread(const SimThread&) = delete;
    SimThread& operator=(const SimThread&) = delete;

    // Listens on config.listenAddress (127.0.0.1) and a free port unless config.port is set.
    // A new start begins with an empty transcript.
    bool start(const SimConfig& config = {});
    void stop();
    QString errorString() const { return m_error; }

    quint16 port() const { return m_port; }
    QString address() const; // "127.0.0.1:PORT"

    // Every line received, in order, from every session.
    QStringList transcript() const;
    QList<TranscriptEntry> transcriptEntries() const;
    void clearTranscript();

    // Replaces the faults in force (those of the config and the state file included).
    void setFaults(const SimFaults& faults);
    SimFaults faults() const;

    // The running state as JSON; setState replaces it (keys left out take factory values),
    // updateState merges a patch into it. Neither saves.
    QJsonObject state() const;
    void setState(const QJsonObject& state);
    void updateState(const QJsonObject& patch);
    // One value by path, e.g. "pppoe/wanlink/username" or "voip/endpoints/1/loginName".
    QJsonValue stateValue(const QString& path) const;
    // What "system config save" last saved (what a restart comes back with).
    QJsonObject savedState() const;

    bool isListening() const;
    // True once the router listens again (after "system restart"), false after the timeout.
    bool waitForListening(int timeoutMs) const;
    int sessionCount() const;
    // Until the router has read and answered every line its clients sent and each reply is out
    // to its end (slow-reply delays, chunk gaps and TCP's own holding back included) and, for a
    // client on this machine, in that client's receive queue: what a real wait of the client's
    // gives it, and a scaled one on a busy machine may not (the kernel hands loopback bytes
    // over late there). False after the timeout.
    bool waitUntilCaughtUp(int timeoutMs) const;

private:
    template <typename Function> auto onRouter(Function function) const;

    QThread* m_thread = nullptr;
    SimRouter* m_router = nullptr;
    // Tests read what the router was sent.
    mutable Transcript m_transcript{true};
    quint16 m_port = 0;
    QString m_error;
};
