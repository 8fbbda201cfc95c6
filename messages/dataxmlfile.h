#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// How loading one of the operator's XML files went.
enum class DataXmlLoad { Loaded, FileMissing, NotWellFormed };

// Reads the file from disk now; only a regular file of at most kMaxDataFileBytes, and a
// document nested deeper than 64 elements counts as not well-formed. An encoding the file declares
// is honoured; a file that declares none and is not valid UTF-8 is read as Windows-1252.
DataXmlLoad loadDataXmlFile(const QString& path, QDomDocument* document);

// The first child of the document element named `prefix` + `number` in decimal.
QDomElement numberedEntry(const QDomDocument& document, const QString& prefix, int number);
