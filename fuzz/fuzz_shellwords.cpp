/*
 * Splits the fuzzed text into shell words and checks that their summed length, in UTF-16 units,
 * does not exceed that of the text.
 */
#include "app/discstart/shellwords.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    const QStringList words = SplitShellWords(text);
    qsizetype characters = 0;
    for (const QString& word : words)
        characters += word.size();
    // Splitting only ever drops quotes, escapes and blanks.
    fuzzAssert(characters <= text.size(), "words longer than their text");
    return 0;
}
