#pragma once

#include <QJsonObject>
#include <QString>

// Faults the simulator injects on request. Each is a command-line switch, a key of the state
// file's "faults" object, and a field that tests set through SimThread::setFaults().
struct SimFaults {
    int latencyMs = 0;           // delay before every reply line
    int chunkBytes = 0;          // replies written in pieces of this many bytes (0: whole)
    bool byteAtATime = false;    // replies written one byte per write
    bool refusePassword = false; // every password is refused with "Login failed"
    bool noPasswordPrompt = false;
    bool closeAfterLogon = false;
    int closeAfterCommands = 0; // close the session after this many commands (0: never)
    bool noPromptAfterSave = false;
    bool adslDown = false;
    bool pppDown = false;
    bool pingsFail = false;
    bool voipUnregistered = false;
    bool dhcpOff = false;
    bool nulBytes = false;          // a NUL byte after every reply
    bool telnetNegotiation = false; // Telnet option bytes at connect and before every prompt
    int longListing = 0;            // extra lines in every listing
    QString lineEnding = QStringLiteral("crlf"); // "crlf", "lf" or "cr"
    bool silent = false;                         // accept connections and never answer
    bool closeMidReply = false;    // close half-way through the first reply after logon
    bool closeOnConnect = false;   // close every connection as soon as it is accepted
    bool repromptPassword = false; // "Password:" again after "Login failed", same user name
    int adslShowLines = 0;         // lines of "port a1 show" (0: its full listing)
    int pingCount = 0;             // echo requests per "ip ping" (0: one)
    int silentAfterCommands = 0;   // answer this many commands after logon, then none (0: all)
    int wirelessShowLines = 0;     // "port wireless show" cut to its first lines (0: whole)
    // When the LAN address moves, the sessions of the old address are closed. Without it they
    // go silent, as on a device whose address went away: nothing they send arrives, nothing
    // comes back, and they are not closed.
    bool closeOnLanMove = false;
    // From the first command that starts with this text on, the router takes no command and
    // answers nothing on any session, though it still accepts connections: it hung.
    QString hangAtCommand = {};
    // A session that sends a command starting with this text is closed before it runs.
    QString closeAtCommand = {};
    bool refuseSave = false; // "system config save" fails with an error line; nothing saved
    bool factoryAfterRestart = false; // a restart comes back with the factory settings

    bool operator==(const SimFaults&) const = default;
};

QJsonObject faultsToJson(const SimFaults& faults);
// Keys that are missing keep the value of `base`.
SimFaults faultsFromJson(const QJsonObject& json, const SimFaults& base = {});
// Every field of `over` that differs from its default replaces the field of `base`.
SimFaults overlayFaults(const SimFaults& base, const SimFaults& over);
