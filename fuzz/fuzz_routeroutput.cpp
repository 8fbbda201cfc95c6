#include "fuzz/fuzzsupport.h"
#include "router/routeroutput.h"
#include "router/telnetfilter.h"

// The router's bytes fed in chunks: each chunk's length comes from one input byte, its bytes
// follow. The same bytes through a filter of their own, in one piece, must keep every byte
// that is not a Telnet command the same whatever the chunking.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RouterOutputBuffer buffer;
    TelnetFilter chunked;
    QByteArray whole;
    QByteArray kept;
    size_t at = 0;
    while (at < size) {
        const size_t length = qMin<size_t>(data[at] % 64 + 1, size - at - 1);
        ++at;
        const QByteArray chunk = fuzzBytes(data + at, length);
        at += length;
        buffer.appendChunk(chunk);
        kept += chunked.filter(chunk);
        whole += chunk;
        if (length == 0)
            break;
    }
    TelnetFilter once;
    fuzzAssert(once.filter(whole) == kept, "Telnet filter depends on the chunking");
    for (const char* marker : {"admin>", "Login successful.", "Password:", "MAC address:"})
        buffer.indexOfLineContaining(QString::fromLatin1(marker));
    buffer.startStream();
    buffer.clear();
    return 0;
}
