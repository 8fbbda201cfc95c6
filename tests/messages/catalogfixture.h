#pragma once

#include <QFile>
#include <QString>

// Writes a small catalogue or help file for a test and returns its path.
inline QString writeFixture(const QString& path, const QByteArray& contents) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(contents);
    return path;
}

// One message element with the given children, under a document element of any name.
inline QByteArray catalogOf(const QByteArray& messages, const QByteArray& root = "messages") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + messages + "</" + root +
           ">\n";
}
