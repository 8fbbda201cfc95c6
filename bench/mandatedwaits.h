#pragma once

#include <string_view>

// The waits each router operation's sequence asks for against a router that answers at once:
// the floor of its wall time, one table for every benchmark that compares with it. The socket's
// events come in only inside a pass, so a reply is read at the earliest in the pass after the
// one that sent its command: "isp load" reads its LAN and WAN listings for all their passes and
// the account in two (12000 + 2 x 200 ms), "isp save" confirms in its second pass (2000 +
// 2 x 1500 + 1000 ms), "router ping" in its second cycle (2000 + 2 x 300 ms). The line check's
// own polling steps wait for the listing, not for a set time, and do not count.
struct MandatedWait {
    std::string_view operation; // the fault matrix's name
    std::string_view function;  // the router operation as bench_commands calls it
    int ms;
};

inline constexpr MandatedWait kMandatedWaits[] = {
    {"logon", "RouterLogon", 13720},
    {"wireless load", "LoadWirelessInfo", 600},
    {"wireless load, console key", "LoadWirelessInfo (console key)", 2100},
    {"wireless save", "SaveWirelessInfo", 3500},
    {"key+name save", "SaveWirelessKeyAndName", 3500},
    {"isp load", "LoadISPInfo", 2 * 30 * 200 + 2 * 200},
    {"isp save", "SaveISPInfo", 2000 + 2 * 1500 + 1000},
    {"ppp remote", "ReadPPPRemoteAddress", 1100},
    {"voip load", "LoadVoIPInfo", 10500},
    {"voip save", "SaveVoIPInfo", 3500},
    {"admin password", "SaveAdminPassword", 4500},
    {"adsl line", "TestAdslLine", 2000},
    {"ppp link", "TestPppLink", 11 * 1000},
    {"router ping", "PingFromRouter", 2000 + 2 * 300},
};

// The mandated wait of the operation of either name; -1 when the table has none.
constexpr int mandatedWaitMs(std::string_view name) {
    for (const MandatedWait& wait : kMandatedWaits) {
        if (wait.operation == name || wait.function == name)
            return wait.ms;
    }
    return -1;
}
