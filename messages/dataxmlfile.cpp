#include "messages/dataxmlfile.h"

#include "config/datafiletext.h"
#include "messages/xmlnesting.h"

namespace {

// Real files nest a few levels; the document model would take a very deep one for ever.
constexpr int kMaxXmlDepth = 64;

} // namespace

// A file that is refused (no regular file, far too large) counts as missing.
DataXmlLoad loadDataXmlFile(const QString& path, QDomDocument* document) {
    QByteArray bytes;
    if (readDataFile(path, &bytes) != DataFileRead::Read)
        return DataXmlLoad::FileMissing;
    if (!xmlNestingWithin(bytes, kMaxXmlDepth))
        return DataXmlLoad::NotWellFormed;
    if (document->setContent(bytes))
        return DataXmlLoad::Loaded;
    // Older kits are Windows-1252 without saying so.
    const QString text = decodeDataFileText(bytes);
    if (text.toUtf8() != bytes && document->setContent(text))
        return DataXmlLoad::Loaded;
    return DataXmlLoad::NotWellFormed;
}

QDomElement numberedEntry(const QDomDocument& document, const QString& prefix, int number) {
    return document.documentElement().firstChildElement(prefix + QString::number(number));
}
