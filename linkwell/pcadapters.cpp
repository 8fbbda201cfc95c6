#include "linkwell/pcadapters.h"

#include "linkwell/linkwellpc.h"
#include "pc/networkcards.h"
#include "platform/pacer.h"

namespace {

constexpr int kReadings = 3;

} // namespace

NetworkCardTable readAdapterTable(LinkwellPc& pc, Pacer& pacer) {
    NetworkCardTable table;
    for (const QString& text : ListNetworkCards(pc.backend)) {
        pacer.processMessages();
        const qsizetype mark = text.indexOf(kConnectionNameMark);
        if (mark >= 0) {
            if (!table.isEmpty())
                table.last().ConnectionName = text.mid(mark + kConnectionNameMark.size());
            continue;
        }
        TNetworkCardInfo card = ReadNetworkCardInfo(pc.backend, table, text);
        for (int reading = 1; reading < kReadings && card.DefaultGateway.isEmpty(); ++reading)
            card = ReadNetworkCardInfo(pc.backend, table, text);
        table.append(card);
    }
    return table;
}
