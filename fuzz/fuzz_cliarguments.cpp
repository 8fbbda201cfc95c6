#include "app/routewise-cli/cliarguments.h"
#include "fuzz/fuzzsupport.h"
#include "router/plainroutertext.h"

// The arguments are the input's NUL-separated pieces. Whatever is accepted must keep the
// router's command line whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CliParse parse = parseCliArguments(fuzzPieces(data, size));
    if (!parse.ok())
        return 0;
    const CliRequest& request = parse.request;
    for (const QString& value : {request.account, request.endpoint, request.host})
        fuzzAssert(isPlainRouterText(value), "an accepted value holds a control character");
    request.readsStandardInput();
    return 0;
}
