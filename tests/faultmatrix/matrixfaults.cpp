/*
 * Builds the table of simulator faults, one named column for each. Every column begins as a
 * default SimFaults and a small function changes just the switches it is about, so a column shows
 * the effect of those alone. The finished list is made once and shared by its callers.
 */
#include "tests/faultmatrix/matrixfaults.h"

#include <functional>

namespace {

// The faults start fresh on every call, so no switch carries over from one column to the next. The
// setter runs before the copy into the column is made.
FaultColumn column(const char* name, const std::function<void(SimFaults&)>& set) {
    SimFaults faults;
    set(faults);
    return {QString::fromLatin1(name), faults};
}

QList<FaultColumn> makeColumns() {
    return {
        column("none", [](SimFaults&) {}),
        column("slow", [](SimFaults& f) { f.latencyMs = 2; }),
        column("split", [](SimFaults& f) { f.chunkBytes = 7; }),
        column("bytes", [](SimFaults& f) { f.byteAtATime = true; }),
        column("nul", [](SimFaults& f) { f.nulBytes = true; }),
        column("telnet", [](SimFaults& f) { f.telnetNegotiation = true; }),
        column("long", [](SimFaults& f) { f.longListing = 300; }),
        column("lf", [](SimFaults& f) { f.lineEnding = QStringLiteral("lf"); }),
        column("cr", [](SimFaults& f) { f.lineEnding = QStringLiteral("cr"); }),
        column("refused", [](SimFaults& f) { f.refusePassword = true; }),
        column("reprompt",
               [](SimFaults& f) {
                   // Both switches are needed: this column is "refused" plus a second prompt, so
                   // comparing the two shows what the new prompt changes.
                   f.refusePassword = true;
                   f.repromptPassword = true;
               }),
        column("noprompt", [](SimFaults& f) { f.noPasswordPrompt = true; }),
        column("clslogon", [](SimFaults& f) { f.closeAfterLogon = true; }),
        column("cls3", [](SimFaults& f) { f.closeAfterCommands = 3; }),
        column("clsmid", [](SimFaults& f) { f.closeMidReply = true; }),
        column("clsconn", [](SimFaults& f) { f.closeOnConnect = true; }),
        column("silent", [](SimFaults& f) { f.silent = true; }),
        column("nosave>", [](SimFaults& f) { f.noPromptAfterSave = true; }),
        column("adsldn", [](SimFaults& f) { f.adslDown = true; }),
        column("pppdn", [](SimFaults& f) { f.pppDown = true; }),
        column("pingfail", [](SimFaults& f) { f.pingsFail = true; }),
        column("voipunrg", [](SimFaults& f) { f.voipUnregistered = true; }),
        column("dhcpoff", [](SimFaults& f) { f.dhcpOff = true; }),
        // What a hostile router does: a port listing cut short, an endless ping listing.
        column("adslcut", [](SimFaults& f) { f.adslShowLines = 40; }),
        column("pingflood", [](SimFaults& f) { f.pingCount = 400; }),
        // A wireless listing cut short, and a router that logs on and then answers no more.
        column("wlcut", [](SimFaults& f) { f.wirelessShowLines = 3; }),
        column("mute1", [](SimFaults& f) { f.silentAfterCommands = 1; }),
    };
}

} // namespace

// The list is built at the first call and lives until the program ends, so references to its
// columns stay valid. It is const, so cells on several threads can read it together.
const QList<FaultColumn>& faultColumns() {
    static const QList<FaultColumn> columns = makeColumns();
    return columns;
}
