#pragma once

#include "linkwell/linkwellpc.h"
#include "linkwell/savesequence.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptednetworkbackend.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// The router's side of a configurator test: the simulator on its own thread (following its LAN
// address on loopback), a session on the recording pacer, the recording progress and a PC with
// one wired adapter whose gateway is the router.
class LinkwellRouter {
public:
    // The simulator's LAN address at start; it listens there.
    static inline const QString kLanAddress = QStringLiteral("127.0.0.1");
    static inline const QString kAdapter = QStringLiteral("Intel Ethernet Connection I219-V");

    // `pacerDivisor`: how far the recording pacer scales its sleeps down.
    explicit LinkwellRouter(int pacerDivisor = 100);

    // Factory state plus `state`, LAN 127.0.0.1/24; false (with sim.errorString()) on failure.
    bool start(const QJsonObject& state = {}, double restartSeconds = 0.3);
    // Logs on as the configurator does and forgets what that sent and waited.
    bool logOn();
    QString address() const { return sim.address(); }
    // What the router received, once it has taken in all that reached it.
    QStringList transcript() const;
    QString addressAt(const QString& host) const;

    SimThread sim;
    RecordingPacer pacer;
    RouterSession session;
    RecordingProgress progress;
    ScriptedNetworkBackend backend;
    LinkwellPc pc;
    // Every setAddress call: address, gateway, mask, filter.
    QList<QStringList> addressCalls;
    int setAddressResult = 0;
    // Whether the simulator moves to its new LAN address (set before start()).
    bool followLan = true;
    // Where "system config save" writes (none: kept in memory).
    QString stateFile;
};

// A save of both accounts (joe@isp.example, site7@linkwell) that moves the site to `localRange`,
// its DHCP range from .100 to .`dhcpEnd`, logging on at `logonAddress` with the factory password.
SaveSettings siteMoveSettings(const QString& logonAddress,
                              const QString& localRange = QStringLiteral("10.0.0.0/24"),
                              const QString& dhcpEnd = QStringLiteral("199"));

// A state patch that sets one value by its path, e.g. "pppoe/wanlink/username".
QJsonObject patchOf(std::initializer_list<std::pair<QString, QJsonValue>> values);

// The Cancel of the progress window, pressed once `cancelAfter` checks have been made.
class ScriptedLoopExit final : public LogonLoopExit {
public:
    explicit ScriptedLoopExit(int cancelAfter = -1)
        : m_cancelAfter(cancelAfter) {}
    void offerCancel(bool offered) override { offers.append(offered); }
    bool cancelRequested() const override {
        ++checks;
        return m_cancelAfter >= 0 && checks > m_cancelAfter;
    }

    QList<bool> offers;
    mutable int checks = 0;

private:
    int m_cancelAfter;
};
