#include "config/appcontext.h"
#include "fuzz/fuzzsupport.h"
#include "messages/helptopic.h"

// The first byte picks the topic; the rest is the help file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    AppContext context;
    context.TempDir = fuzzFolder();
    const QByteArray help = fuzzBytes(data + 1, size - 1);
    const QString path = fuzzFile(QStringLiteral("help.xml"), help);
    ReadHelpTopic(data[0] % 20, path, context);
    UnwrapHelpPage(QString::fromUtf8(help));
    return 0;
}
