#include "config/setupini.h"
#include "fuzz/fuzzsupport.h"

#include <QLocale>

namespace {

// Names the demo kit reads, and the last line's "section key" as a fuzzed pair.
const QList<QPair<QString, QString>> kKeys{
    {QStringLiteral("MAIN"), QStringLiteral("RouterIP")},
    {QStringLiteral("main"), QStringLiteral("routername")},
    {QStringLiteral("INFO"), QStringLiteral("HelpDesk")},
    {QStringLiteral("MENU"), QStringLiteral("MenuCount")},
    {QStringLiteral("FEEDBACK_WIZ"), QStringLiteral("TotalQuestions")},
    {QString(), QString()},
};

// Every read opens and decodes the file again, so the kinds are read for the fuzzed pair only:
// their parsing depends on the value, not on which names found it.
void readEveryKind(const SetupIni& ini, const QString& section, const QString& key) {
    const QString value = ini.readString(section, key, QStringLiteral("default"));
    fuzzAssert(value.size() <= SetupIni::kMaxValueLength, "value longer than the limit");
    fuzzAssert(ini.readCount(section, key, -1) <= SetupIni::kMaxCount, "count above the cap");
    ini.readInteger(section, key, -1);
    ini.readFloat(section, key, 0.5);
    ini.readFlag(section, key, QStringLiteral("False"));
    ExpandLineBreaks(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const SetupIni ini(fuzzFile(QStringLiteral("setup.ini"), bytes), QLocale::c());
    for (const auto& [section, key] : kKeys) {
        const QString value = ini.readString(section, key, QStringLiteral("default"));
        fuzzAssert(value.size() <= SetupIni::kMaxValueLength, "value longer than the limit");
    }
    const QStringList last =
        QString::fromUtf8(bytes.mid(bytes.lastIndexOf('\n') + 1)).split(QLatin1Char(' '));
    readEveryKind(ini, last.value(0), last.value(1));
    int number = 0;
    parseIniInteger(QString::fromUtf8(bytes), &number);
    return 0;
}
