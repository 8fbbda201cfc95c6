/*
 * Feeds one fuzzed catalogue to the message reader, then the same bytes as UTF-8 text to the
 * functions that expand, split and classify messages. No result is checked here, so a run fails by
 * crashing or by tripping a sanitizer.
 */
#include "config/appcontext.h"
#include "fuzz/fuzzsupport.h"
#include "messages/appmessagereader.h"
#include "messages/messagevariables.h"

namespace {

AppContext& demoContext() {
    // Built once and shared by all later runs, so a change that a call made to it would carry over
    // to the next input.
    static AppContext context = [] {
        AppContext made;
        made.setupIni = SetupIni(QStringLiteral(ROUTEWISE_SOURCE_DIR "/kit/demo/setup.ini"));
        made.RouterName = QStringLiteral("RV-650");
        made.RouterIP = QStringLiteral("127.0.0.1");
        return made;
    }();
    return context;
}

} // namespace

// The first byte picks the message number; the rest is the catalogue, and also one text
// whose variables are expanded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // Keeps the number within 0 to 39: byte 45 asks for message 5.
    const int number = data[0] % 40;
    const QByteArray catalogue = fuzzBytes(data + 1, size - 1);
    const QString path = fuzzFile(QStringLiteral("temop.xml"), catalogue);
    TUserMessages record;
    const AppMessageRead outcome = ReadAppMessage(number, path, demoContext(), record);
    DescribeUnreadMessage(outcome, number, path);
    const QString text = QString::fromUtf8(catalogue);
    ExpandMessageVariables(text, demoContext());
    SplitMessageLines(text, demoContext());
    MessageTypeOf(text);
    MessageButtonsOf(text);
    return 0;
}
