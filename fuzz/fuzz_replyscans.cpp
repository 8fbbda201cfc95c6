/*
 * Cuts the input into lines through the output buffer and hands them to the single-line value
 * readers, then to the scans that take a whole listing. Results are discarded, so the target looks
 * for crashes and hangs, not wrong values.
 */
#include "fuzz/fuzzsupport.h"
#include "router/commands/adsllinevalues.h"
#include "router/commands/ispreplies.h"
#include "router/commands/voipreplies.h"
#include "router/commands/wirelessreplies.h"
#include "router/replyvalue.h"
#include "router/routeroutput.h"

// One listing as the router output buffer cuts it, through every reply scan of the commands.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RouterOutputBuffer buffer;
    buffer.appendChunk(fuzzBytes(data, size));
    const QStringList& lines = buffer.lines();
    for (const QString& line : lines) {
        for (int passes = 0; passes <= 3; ++passes) {
            ReplyValue(line, QLatin1Char(':'), passes);
            ReplyValue(line, QLatin1Char('='), passes);
        }
        AdslLineValue(line);
    }
    TTestResults adsl;
    readAdslLineValues(lines, adsl);
    // One record goes through all four LAN, WAN and account scans, so the later ones run on fields
    // the earlier ones may have filled.
    TTRouterUserInfo info;
    scanLanListing(lines, info);
    scanWanListing(lines, info);
    scanAccountListing(lines, true, info);
    scanAccountListing(lines, false, info);
    AccountConfirmation confirmed;
    confirmAccountListing(lines, QStringLiteral("user@isp"), QStringLiteral("secret"), confirmed);
    TWirelessInfo wireless;
    scanWirelessListing(lines, wireless);
    TRouterVoIPInfo voip;
    scanEndpointListing(lines, voip);
    return 0;
}
