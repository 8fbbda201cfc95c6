#include "messages/dataxmlfile.h"

#include "config/datafiletext.h"

#include <QFile>

DataXmlLoad loadDataXmlFile(const QString& path, QDomDocument* document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DataXmlLoad::FileMissing;
    const QByteArray bytes = file.readAll();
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
