#include "sim/routerstatejson.h"

#include <QJsonArray>

namespace {

QString str(const QJsonObject& o, const char* key, const QString& fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

bool flag(const QJsonObject& o, const char* key, bool fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

int number(const QJsonObject& o, const char* key, int fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toInt() : fallback;
}

QJsonObject stringMapToJson(const QMap<QString, QString>& map) {
    QJsonObject json;
    for (auto it = map.begin(); it != map.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

QMap<QString, QString> stringMapFromJson(const QJsonValue& value,
                                         const QMap<QString, QString>& fallback) {
    if (!value.isObject())
        return fallback;
    QMap<QString, QString> map;
    const QJsonObject json = value.toObject();
    for (auto it = json.begin(); it != json.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

QStringList stringsFromJson(const QJsonValue& value, const QStringList& fallback) {
    if (!value.isArray())
        return fallback;
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

QJsonObject pppoeToJson(const PppoeTransport& t) {
    return {{"enabled", t.enabled},
            {"username", t.username},
            {"password", t.password},
            {"eth", t.ethPort},
            {"localAddress", t.localAddress},
            {"remoteAddress", t.remoteAddress},
            {"options", stringMapToJson(t.options)}};
}

PppoeTransport pppoeFromJson(const QJsonObject& o, const PppoeTransport& base) {
    PppoeTransport t;
    t.enabled = flag(o, "enabled", base.enabled);
    t.username = str(o, "username", base.username);
    t.password = str(o, "password", base.password);
    t.ethPort = number(o, "eth", base.ethPort);
    t.localAddress = str(o, "localAddress", base.localAddress);
    t.remoteAddress = str(o, "remoteAddress", base.remoteAddress);
    t.options = stringMapFromJson(o.value(QLatin1String("options")), base.options);
    return t;
}

QJsonObject interfaceToJson(const IpInterface& i) {
    return {{"ipaddress", i.ipAddress}, {"netmask", i.netmask}, {"attach", i.attachedTo}};
}

IpInterface interfaceFromJson(const QJsonObject& o, const IpInterface& base) {
    return {str(o, "ipaddress", base.ipAddress), str(o, "netmask", base.netmask),
            str(o, "attach", base.attachedTo)};
}

template <typename T, typename ToJson>
QJsonObject namedToJson(const QMap<QString, T>& map, ToJson toJson) {
    QJsonObject json;
    for (auto it = map.begin(); it != map.end(); ++it)
        json.insert(it.key(), toJson(it.value()));
    return json;
}

template <typename T, typename FromJson>
QMap<QString, T> namedFromJson(const QJsonValue& value, const QMap<QString, T>& fallback,
                               FromJson fromJson) {
    if (!value.isObject())
        return fallback;
    QMap<QString, T> map;
    const QJsonObject json = value.toObject();
    for (auto it = json.begin(); it != json.end(); ++it)
        map.insert(it.key(), fromJson(it.value().toObject(), fallback.value(it.key())));
    return map;
}

QJsonArray routesToJson(const QList<IpRoute>& routes) {
    QJsonArray json;
    for (const IpRoute& r : routes)
        json.append(QJsonObject{{"name", r.name},
                                {"destination", r.destination},
                                {"netmask", r.netmask},
                                {"gateway", r.gateway},
                                {"interface", r.interface}});
    return json;
}

QList<IpRoute> routesFromJson(const QJsonValue& value, const QList<IpRoute>& fallback) {
    if (!value.isArray())
        return fallback;
    QList<IpRoute> routes;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject o = item.toObject();
        routes.append({str(o, "name", {}), str(o, "destination", {}), str(o, "netmask", {}),
                       str(o, "gateway", QStringLiteral("0.0.0.0")), str(o, "interface", {})});
    }
    return routes;
}

QJsonObject adslToJson(const AdslLine& a) {
    return {{"synchronised", a.synchronised},       {"localSnrMargin", a.localSnrMargin},
            {"remoteSnrMargin", a.remoteSnrMargin}, {"localLineAttn", a.localLineAttn},
            {"remoteLineAttn", a.remoteLineAttn},   {"downstreamKbps", a.downstreamKbps},
            {"upstreamKbps", a.upstreamKbps}};
}

AdslLine adslFromJson(const QJsonObject& o, const AdslLine& b) {
    AdslLine a;
    a.synchronised = flag(o, "synchronised", b.synchronised);
    a.localSnrMargin = str(o, "localSnrMargin", b.localSnrMargin);
    a.remoteSnrMargin = str(o, "remoteSnrMargin", b.remoteSnrMargin);
    a.localLineAttn = str(o, "localLineAttn", b.localLineAttn);
    a.remoteLineAttn = str(o, "remoteLineAttn", b.remoteLineAttn);
    a.downstreamKbps = number(o, "downstreamKbps", b.downstreamKbps);
    a.upstreamKbps = number(o, "upstreamKbps", b.upstreamKbps);
    return a;
}

QJsonObject wirelessToJson(const WirelessSettings& w) {
    return {{"disable", w.disable},
            {"essid", w.essid},
            {"wpa", w.wpa},
            {"wpa1", w.wpa1},
            {"pskKey", w.pskKey},
            {"defaultChannel", w.defaultChannel},
            {"passphrase", w.passphrase}};
}

WirelessSettings wirelessFromJson(const QJsonObject& o, const WirelessSettings& b) {
    WirelessSettings w;
    w.disable = flag(o, "disable", b.disable);
    w.essid = str(o, "essid", b.essid);
    w.wpa = flag(o, "wpa", b.wpa);
    w.wpa1 = flag(o, "wpa1", b.wpa1);
    w.pskKey = str(o, "pskKey", b.pskKey);
    w.defaultChannel = str(o, "defaultChannel", b.defaultChannel);
    w.passphrase = str(o, "passphrase", b.passphrase);
    return w;
}

QJsonObject endpointToJson(const VoipEndpoint& e) {
    return {{"epname", e.epname},
            {"loginName", e.loginName},
            {"password", e.password},
            {"displayName", e.displayName},
            {"registrar", e.registrar},
            {"registrarPort", e.registrarPort},
            {"regExpires", e.regExpires},
            {"userDomain", e.userDomain},
            {"outboundServer", e.outboundServer},
            {"outboundServerPort", e.outboundServerPort},
            {"callWait", e.callWait}};
}

VoipEndpoint endpointFromJson(const QJsonObject& o, const VoipEndpoint& b) {
    VoipEndpoint e;
    e.epname = str(o, "epname", b.epname);
    e.loginName = str(o, "loginName", b.loginName);
    e.password = str(o, "password", b.password);
    e.displayName = str(o, "displayName", b.displayName);
    e.registrar = str(o, "registrar", b.registrar);
    e.registrarPort = str(o, "registrarPort", b.registrarPort);
    e.regExpires = str(o, "regExpires", b.regExpires);
    e.userDomain = str(o, "userDomain", b.userDomain);
    e.outboundServer = str(o, "outboundServer", b.outboundServer);
    e.outboundServerPort = str(o, "outboundServerPort", b.outboundServerPort);
    e.callWait = flag(o, "callWait", b.callWait);
    return e;
}

QJsonObject voipToJson(const VoipSettings& v) {
    return {
        {"protocol", v.protocol},
        {"silenceSuppression", v.silenceSuppression},
        {"rtpPort", v.rtpPort},
        {"endpoints", QJsonArray{endpointToJson(v.endpoints[0]), endpointToJson(v.endpoints[1])}}};
}

VoipSettings voipFromJson(const QJsonObject& o, const VoipSettings& b) {
    VoipSettings v;
    v.protocol = str(o, "protocol", b.protocol);
    v.silenceSuppression = flag(o, "silenceSuppression", b.silenceSuppression);
    v.rtpPort = str(o, "rtpPort", b.rtpPort);
    const QJsonArray endpoints = o.value(QLatin1String("endpoints")).toArray();
    for (int i = 0; i < 2; ++i)
        v.endpoints[i] = endpointFromJson(endpoints.at(i).toObject(), b.endpoints[i]);
    return v;
}

QJsonObject dhcpToJson(const DhcpServer& d) {
    QJsonArray ranges;
    for (const DhcpRange& r : d.ranges)
        ranges.append(QJsonObject{{"start", r.start}, {"end", r.end}});
    return {{"enabled", d.enabled}, {"bootp", d.bootp}, {"ranges", ranges}};
}

DhcpServer dhcpFromJson(const QJsonObject& o, const DhcpServer& b) {
    DhcpServer d;
    d.enabled = flag(o, "enabled", b.enabled);
    d.bootp = flag(o, "bootp", b.bootp);
    d.ranges = b.ranges;
    const QJsonValue ranges = o.value(QLatin1String("ranges"));
    if (!ranges.isArray())
        return d;
    d.ranges.clear();
    for (const QJsonValue& item : ranges.toArray())
        d.ranges.append({str(item.toObject(), "start", {}), str(item.toObject(), "end", {})});
    return d;
}

QJsonObject sub(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toObject();
}

} // namespace

QJsonObject stateToJson(const RouterState& s) {
    return {{"adminPassword", s.adminPassword},
            {"macAddress", s.macAddress},
            {"firmware", s.firmware},
            {"adsl", adslToJson(s.adsl)},
            {"pppoe", namedToJson(s.pppoe, pppoeToJson)},
            {"rfc1483", stringMapToJson(s.rfc1483)},
            {"interfaces", namedToJson(s.interfaces, interfaceToJson)},
            {"bridges", stringMapToJson(s.bridges)},
            {"security", stringMapToJson(s.security)},
            {"nat", QJsonArray::fromStringList(s.nat)},
            {"routes", routesToJson(s.routes)},
            {"wireless", wirelessToJson(s.wireless)},
            {"voip", voipToJson(s.voip)},
            {"dhcpServer", dhcpToJson(s.dhcp)},
            {"pingHosts", QJsonArray::fromStringList(s.pingHosts)},
            {"faults", faultsToJson(s.faults)}};
}

RouterState stateFromJson(const QJsonObject& json) {
    const RouterState f = RouterState::factory();
    RouterState s;
    s.adminPassword = str(json, "adminPassword", f.adminPassword);
    s.macAddress = str(json, "macAddress", f.macAddress);
    s.firmware = str(json, "firmware", f.firmware);
    s.adsl = adslFromJson(sub(json, "adsl"), f.adsl);
    s.pppoe = namedFromJson(json.value(QLatin1String("pppoe")), f.pppoe, pppoeFromJson);
    s.rfc1483 = stringMapFromJson(json.value(QLatin1String("rfc1483")), f.rfc1483);
    s.interfaces =
        namedFromJson(json.value(QLatin1String("interfaces")), f.interfaces, interfaceFromJson);
    s.bridges = stringMapFromJson(json.value(QLatin1String("bridges")), f.bridges);
    s.security = stringMapFromJson(json.value(QLatin1String("security")), f.security);
    s.nat = stringsFromJson(json.value(QLatin1String("nat")), f.nat);
    s.routes = routesFromJson(json.value(QLatin1String("routes")), f.routes);
    s.wireless = wirelessFromJson(sub(json, "wireless"), f.wireless);
    s.voip = voipFromJson(sub(json, "voip"), f.voip);
    s.dhcp = dhcpFromJson(sub(json, "dhcpServer"), f.dhcp);
    s.pingHosts = stringsFromJson(json.value(QLatin1String("pingHosts")), f.pingHosts);
    s.faults = faultsFromJson(sub(json, "faults"));
    return s;
}

QJsonObject mergeJson(QJsonObject target, const QJsonObject& patch) {
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        const QJsonValue old = target.value(it.key());
        if (old.isObject() && it.value().isObject())
            target.insert(it.key(), mergeJson(old.toObject(), it.value().toObject()));
        else
            target.insert(it.key(), it.value());
    }
    return target;
}
