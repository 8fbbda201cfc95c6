#include "tests/linkwell/linkwellrouter.h"

#include "linkwell/linkwelllogon.h"
#include "linkwell/routerreading.h"
#include "router/routeraddress.h"
#include "sim/routerstatejson.h"
#include "tests/support/simpacing.h"

LinkwellRouter::LinkwellRouter(int pacerDivisor)
    : pacer(pacerDivisor)
    , session(pacer)
    , pc{backend, {}, {}, {}} {
    catchUpBeforeEveryPass(pacer, sim);
    backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(kAdapter, kLanAddress));
    pc.setAddress = [this](const QString& address, const QString& gateway, const QString& mask,
                           const QString& filter) {
        addressCalls.append({address, gateway, mask, filter});
        return setAddressResult;
    };
    pc.ping = realLinkwellPc(backend, pacer).ping;
    pc.hostAddress = [] { return QString(); };
}

bool LinkwellRouter::start(const QJsonObject& state, double restartSeconds) {
    SimConfig config;
    config.followLanAddress = followLan;
    config.stateFile = stateFile;
    config.restartSeconds = restartSeconds;
    config.initialState = mergeJson(
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), kLanAddress},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")}}),
        state);
    return sim.start(config);
}

bool LinkwellRouter::logOn() {
    const TTestResults result =
        LinkwellLogon(session, QStringLiteral("kelpy"), parseRouterAddress(sim.address()));
    for (int pass = 0; pass < 3; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
    }
    session.RouterOutput().clear();
    sim.clearTranscript();
    pacer.clear();
    return result.logonOk;
}

QStringList LinkwellRouter::transcript() const {
    if (!sim.waitUntilCaughtUp(10000))
        qWarning("the simulator did not catch up within 10 s");
    return sim.transcript();
}

QString LinkwellRouter::addressAt(const QString& host) const {
    return host + QStringLiteral(":") + QString::number(sim.port());
}

SaveSettings siteMoveSettings(const QString& logonAddress, const QString& localRange,
                              const QString& dhcpEnd) {
    SaveSettings s;
    s.internetUserName = QStringLiteral("joe@isp.example");
    s.internetPassword = QStringLiteral("joe-pass");
    s.siteUserName = QStringLiteral("site7@linkwell");
    s.sitePassword = QStringLiteral("site-pass");
    s.localRange = localRange;
    s.sites = defaultSiteRanges();
    s.DhcpRangeStart = QStringLiteral("100");
    s.DhcpRangeEnd = dhcpEnd;
    s.LogonAddress = logonAddress;
    s.LogonPassword = QStringLiteral("kelpy");
    return s;
}

QJsonObject patchOf(std::initializer_list<std::pair<QString, QJsonValue>> values) {
    QJsonObject merged;
    for (const auto& [path, value] : values) {
        const QStringList keys = path.split(QLatin1Char('/'));
        QJsonValue nested = value;
        for (qsizetype i = keys.size() - 1; i >= 0; --i)
            nested = QJsonObject{{keys.at(i), nested}};
        merged = mergeJson(merged, nested.toObject());
    }
    return merged;
}
