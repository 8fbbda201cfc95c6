#include "fuzz/fuzzsupport.h"
#include "linkwell/lanrange.h"
#include "linkwell/lanrangekeys.h"
#include "linkwell/replycutting.h"
#include "linkwell/routerreading.h"

// The LAN-range and mask functions over the input's NUL-separated pieces: a range, the DHCP
// range's ends, a mask, and the typing filter at every caret of the range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList pieces = fuzzPieces(data, size);
    const QString range = pieces.value(0);
    ParseLanRange(range, pieces.value(1), pieces.value(2));
    isReadableLanRange(range);
    MaskToPrefix(pieces.value(3));
    localRangeOf(pieces.value(1), pieces.value(3));
    if (size > 0) {
        const int length = 8 + data[0] % 23;
        fuzzAssert(MaskToPrefix(PrefixToMask(length)) == QStringLiteral("/%1").arg(length),
                   "a prefix does not come back from its mask");
        PrefixToMask(static_cast<signed char>(data[0]));
    }
    const QChar key = pieces.value(4).isEmpty() ? QLatin1Char('.') : pieces.value(4).at(0);
    for (int caret = -1; caret <= range.size() + 1 && caret < 64; ++caret)
        lanRangeKeyAccepted(range, caret, key);
    cutDhcpRangeRow(range);
    cutRouteRow(range);
    dropLeadingColumnBlank(range);
    beforeFirstBlank(afterFirst(range, QLatin1Char('|')));
    return 0;
}
