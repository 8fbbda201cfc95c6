#include "fuzz/fuzzsupport.h"
#include "pc/prefsjs.h"

namespace {

const QString kName = QStringLiteral("browser.startup.homepage");

} // namespace

// prefs.js as found on disk: comments, strings and settings in any mix. The text comes back as
// it was read, and a setting made is read back while every other live setting keeps its value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    PrefsJs prefs = PrefsJs::parse(bytes);
    const QByteArray text = prefs.text();
    const bool endsInCode = prefs.endsInCode();
    fuzzAssert(PrefsJs::parse(text).text() == text, "the text changed on a second read");
    const QList<QString> before = prefs.names();
    const QString value = QString::fromUtf8(bytes.mid(bytes.lastIndexOf('\n') + 1));
    if (!prefs.setString(kName, value))
        return 0;
    const PrefsJs read = PrefsJs::parse(prefs.text());
    fuzzAssert(read.stringValue(kName) == value, "the setting made is not read back");
    fuzzAssert(read.endsInCode() == endsInCode, "the file's end moved into or out of a "
                                                "comment or string");
    const PrefsJs old = PrefsJs::parse(bytes);
    for (const QString& name : before) {
        if (name == kName)
            continue;
        fuzzAssert(read.stringValue(name) == old.stringValue(name) &&
                       read.intValue(name) == old.intValue(name),
                   "another setting changed");
    }
    return 0;
}
