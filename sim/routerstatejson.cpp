/*
 * Converts RouterState to JSON and back by overloads that call each other: a record goes through
 * its fields() list, and each field picks the toJson or fromJson for its type, down to bool, int
 * and string. A new field needs one line in fields(); a new kind of container needs an overload in
 * both directions. Reading overwrites a factory state in place, so kinds differ in what they keep:
 * records and fixed arrays keep what the file leaves out, while lists and maps take their entries
 * from the file.
 */
#include "sim/routerstatejson.h"

#include "sim/jsonfield.h"

#include <QJsonArray>

// Each record lists its keys once, in fields(); the writer and the reader walk that list.
// Reading starts from the factory state, so a key that a file leaves out keeps its value.

namespace {

// The visitor v is called once per field with its key and a reference, which the reader writes
// through. The keys are the file format: after a rename, values under the old key are ignored
// without an error.
template <typename V> void fields(PppoeTransport& t, V&& v) {
    v("enabled", t.enabled);
    v("username", t.username);
    v("password", t.password);
    v("eth", t.ethPort);
    v("localAddress", t.localAddress);
    v("remoteAddress", t.remoteAddress);
    v("options", t.options);
}

template <typename V> void fields(IpInterface& i, V&& v) {
    v("ipaddress", i.ipAddress);
    v("netmask", i.netmask);
    v("attach", i.attachedTo);
}

template <typename V> void fields(IpRoute& r, V&& v) {
    v("name", r.name);
    v("destination", r.destination);
    v("netmask", r.netmask);
    v("gateway", r.gateway);
    v("interface", r.interface);
}

template <typename V> void fields(AdslLine& a, V&& v) {
    v("synchronised", a.synchronised);
    v("localSnrMargin", a.localSnrMargin);
    v("remoteSnrMargin", a.remoteSnrMargin);
    v("localLineAttn", a.localLineAttn);
    v("remoteLineAttn", a.remoteLineAttn);
    v("downstreamKbps", a.downstreamKbps);
    v("upstreamKbps", a.upstreamKbps);
}

template <typename V> void fields(WirelessSettings& w, V&& v) {
    v("disable", w.disable);
    v("essid", w.essid);
    v("wpa", w.wpa);
    v("wpa1", w.wpa1);
    v("pskKey", w.pskKey);
    v("defaultChannel", w.defaultChannel);
    v("passphrase", w.passphrase);
}

template <typename V> void fields(VoipEndpoint& e, V&& v) {
    v("epname", e.epname);
    v("loginName", e.loginName);
    v("password", e.password);
    v("displayName", e.displayName);
    v("registrar", e.registrar);
    v("registrarPort", e.registrarPort);
    v("regExpires", e.regExpires);
    v("userDomain", e.userDomain);
    v("outboundServer", e.outboundServer);
    v("outboundServerPort", e.outboundServerPort);
    v("callWait", e.callWait);
}

template <typename V> void fields(VoipSettings& s, V&& v) {
    v("protocol", s.protocol);
    v("silenceSuppression", s.silenceSuppression);
    v("rtpPort", s.rtpPort);
    // Passed as a whole array, so the fixed-size overloads handle both endpoints.
    v("endpoints", s.endpoints);
}

template <typename V> void fields(DhcpRange& r, V&& v) {
    v("start", r.start);
    v("end", r.end);
}

template <typename V> void fields(DhcpServer& d, V&& v) {
    v("enabled", d.enabled);
    v("bootp", d.bootp);
    v("ranges", d.ranges);
}

template <typename V> void fields(RouterState& s, V&& v) {
    v("adminPassword", s.adminPassword);
    v("macAddress", s.macAddress);
    v("firmware", s.firmware);
    v("adsl", s.adsl);
    v("pppoe", s.pppoe);
    v("rfc1483", s.rfc1483);
    v("interfaces", s.interfaces);
    v("bridges", s.bridges);
    v("security", s.security);
    v("nat", s.nat);
    v("routes", s.routes);
    v("wireless", s.wireless);
    v("voip", s.voip);
    v("dhcpServer", s.dhcp);
    v("pingHosts", s.pingHosts);
    // SimFaults has no fields() list here; its overloads hand over to faultsToJson and
    // faultsFromJson.
    v("faults", s.faults);
}

// Writing.

QJsonValue toJson(bool value) {
    return value;
}
QJsonValue toJson(int value) {
    return value;
}
QJsonValue toJson(const QString& value) {
    return value;
}
QJsonValue toJson(const SimFaults& faults) {
    return faultsToJson(faults);
}
// Declared ahead because the list, array and map writers call it for their items before its
// definition. The container overloads are more specialised, so this one is left with the records.
template <typename T> QJsonValue toJson(const T& record);

template <typename T> QJsonValue toJson(const QList<T>& list) {
    QJsonArray array;
    for (const T& item : list)
        array.append(toJson(item));
    return array;
}

template <typename T, size_t N> QJsonValue toJson(const T (&items)[N]) {
    QJsonArray array;
    for (const T& item : items)
        array.append(toJson(item));
    return array;
}

template <typename T> QJsonValue toJson(const QMap<QString, T>& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), toJson(it.value()));
    return object;
}

template <typename T> QJsonValue toJson(const T& record) {
    QJsonObject object;
    // fields() takes a non-const reference so that one list serves both directions; the copy lets
    // a const record through it.
    T copy = record;
    fields(copy, [&](const char* key, const auto& field) {
        object.insert(QLatin1String(key), toJson(field));
    });
    return object;
}

// Reading: a value of the wrong kind leaves the field as it was.

template <typename T>
requires std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, QString>
void fromJson(const QJsonValue& value, T& field) {
    // The requires clause makes this overload win over the record template, which would look for a
    // fields() that these types don't have.
    readJsonField(value, field);
}
void fromJson(const QJsonValue& value, SimFaults& field) {
    // The current faults go in as the second argument, the base for the ones read.
    if (value.isObject())
        field = faultsFromJson(value.toObject(), field);
}
template <typename T> void fromJson(const QJsonValue& value, T& record);

template <typename T> void fromJson(const QJsonValue& value, QList<T>& list) {
    if (!value.isArray())
        return;
    // An array replaces the whole list: pingHosts with one name leaves just that host, and an
    // empty array leaves none.
    list.clear();
    for (const QJsonValue& item : value.toArray()) {
        T entry{};
        fromJson(item, entry);
        list.append(entry);
    }
}

template <typename T, size_t N> void fromJson(const QJsonValue& value, T (&items)[N]) {
    // toArray gives an empty array for a value of another kind, so the items then stay as they
    // were. Extra entries are ignored, and a file with one endpoint changes the first and keeps
    // the second.
    const QJsonArray array = value.toArray();
    for (size_t i = 0; i < N && i < size_t(array.size()); ++i)
        fromJson(array.at(static_cast<qsizetype>(i)), items[i]);
}

template <typename T> void fromJson(const QJsonValue& value, QMap<QString, T>& map) {
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    QMap<QString, T> read;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Starts from the entry already under this key, or a default one for a new key. So pppoe
        // with wanlink holding only enabled false keeps that link's factory addresses.
        T entry = map.value(it.key());
        fromJson(it.value(), entry);
        read.insert(it.key(), entry);
    }
    // Keys that the file's object leaves out are gone: interfaces with just iplan drops ipwan.
    map = read;
}

template <typename T> void fromJson(const QJsonValue& value, T& record) {
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    fields(record, [&](const char* key, auto& field) {
        // A missing key gives an undefined value, which matches no kind and leaves the field
        // alone.
        fromJson(object.value(QLatin1String(key)), field);
    });
}

} // namespace

QJsonObject stateToJson(const RouterState& state) {
    // A record is always written as an object, so toObject loses nothing here.
    return toJson(state).toObject();
}

RouterState stateFromJson(const QJsonObject& json) {
    RouterState state = RouterState::factory();
    fromJson(json, state);
    return state;
}

// Works on its own copy of the target and returns it. Merging {"a":{"y":3}} into
// {"a":{"x":1,"y":2}} gives {"a":{"x":1,"y":3}}. Arrays are replaced whole, and a null in the
// patch is stored as null, not taken as a removal.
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
