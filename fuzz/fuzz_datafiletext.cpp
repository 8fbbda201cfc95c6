#include "config/datafiletext.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = decodeDataFileText(fuzzBytes(data, size));
    // Every byte gives at most one character; a byte-order mark gives none.
    fuzzAssert(text.size() <= static_cast<qsizetype>(size), "decoded text longer than its bytes");
    return 0;
}
