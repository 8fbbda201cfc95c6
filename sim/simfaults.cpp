/*
 * Turns the fault settings into JSON and back, and lays one set of faults over another. Both
 * directions walk one list that pairs a key with each field, so what one writes the other reads
 * under the same name. The overlay is done on the JSON forms and the result is read back into a
 * struct.
 */
#include "sim/simfaults.h"

#include "sim/jsonfield.h"

namespace {

// A new field of SimFaults must be listed here too. One left out still compiles, but it is missing
// from the JSON and comes out of overlayFaults() with its default. The visitor has to take int,
// bool and QString fields.
template <typename Visitor> void visitFaults(SimFaults& f, Visitor&& visit) {
    visit(QStringLiteral("latencyMs"), f.latencyMs);
    visit(QStringLiteral("chunkBytes"), f.chunkBytes);
    visit(QStringLiteral("byteAtATime"), f.byteAtATime);
    visit(QStringLiteral("refusePassword"), f.refusePassword);
    visit(QStringLiteral("noPasswordPrompt"), f.noPasswordPrompt);
    visit(QStringLiteral("closeAfterLogon"), f.closeAfterLogon);
    visit(QStringLiteral("closeAfterCommands"), f.closeAfterCommands);
    visit(QStringLiteral("noPromptAfterSave"), f.noPromptAfterSave);
    visit(QStringLiteral("adslDown"), f.adslDown);
    visit(QStringLiteral("pppDown"), f.pppDown);
    visit(QStringLiteral("pingsFail"), f.pingsFail);
    visit(QStringLiteral("voipUnregistered"), f.voipUnregistered);
    visit(QStringLiteral("dhcpOff"), f.dhcpOff);
    visit(QStringLiteral("nulBytes"), f.nulBytes);
    visit(QStringLiteral("telnetNegotiation"), f.telnetNegotiation);
    visit(QStringLiteral("longListing"), f.longListing);
    visit(QStringLiteral("lineEnding"), f.lineEnding);
    visit(QStringLiteral("silent"), f.silent);
    visit(QStringLiteral("closeMidReply"), f.closeMidReply);
    visit(QStringLiteral("closeOnConnect"), f.closeOnConnect);
    visit(QStringLiteral("repromptPassword"), f.repromptPassword);
    visit(QStringLiteral("adslShowLines"), f.adslShowLines);
    visit(QStringLiteral("pingCount"), f.pingCount);
    visit(QStringLiteral("silentAfterCommands"), f.silentAfterCommands);
    visit(QStringLiteral("wirelessShowLines"), f.wirelessShowLines);
    visit(QStringLiteral("closeOnLanMove"), f.closeOnLanMove);
    visit(QStringLiteral("hangAtCommand"), f.hangAtCommand);
    visit(QStringLiteral("closeAtCommand"), f.closeAtCommand);
    visit(QStringLiteral("refuseSave"), f.refuseSave);
    visit(QStringLiteral("factoryAfterRestart"), f.factoryAfterRestart);
}

} // namespace

QJsonObject faultsToJson(const SimFaults& faults) {
    // visitFaults() wants a reference it could write through, so the const argument is copied
    // first.
    SimFaults copy = faults;
    QJsonObject json;
    visitFaults(copy, [&](const QString& key, const auto& field) { json.insert(key, field); });
    return json;
}

SimFaults faultsFromJson(const QJsonObject& json, const SimFaults& base) {
    SimFaults faults = base;
    visitFaults(faults,
                [&](const QString& key, auto& field) { readJsonField(json.value(key), field); });
    return faults;
}

// A default in `over` counts as not given, so it can not turn off a fault of `base`: with
// latencyMs 50 in `base`, 0 in `over` leaves 50, while 20 replaces it.
SimFaults overlayFaults(const SimFaults& base, const SimFaults& over) {
    QJsonObject result = faultsToJson(base);
    const QJsonObject given = faultsToJson(over);
    const QJsonObject defaults = faultsToJson({});
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (it.value() != defaults.value(it.key()))
            result.insert(it.key(), it.value());
    }
    return faultsFromJson(result);
}
