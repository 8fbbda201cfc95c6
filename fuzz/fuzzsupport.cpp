/*
 * Converts raw fuzz input to Qt types and keeps a per-process folder for targets whose readers
 * need a path. The folder is made on the first request and reused by later runs, so each write
 * replaces the file of the same name.
 */
#include "fuzz/fuzzsupport.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString fuzzText(const uint8_t* data, size_t size) {
    return QString::fromUtf8(fuzzBytes(data, size));
}

QStringList fuzzPieces(const uint8_t* data, size_t size) {
    QStringList pieces;
    // Empty pieces are kept, so positions stay fixed: "a", NUL, NUL, "b" gives three pieces, and
    // empty input gives one empty piece.
    for (const QByteArray& piece : fuzzBytes(data, size).split('\0'))
        pieces.append(QString::fromUtf8(piece));
    return pieces;
}

namespace {

// Made on first use and removed with everything in it when the process ends.
struct OwnFolder {
    QString path;
    ~OwnFolder() { QDir(path).removeRecursively(); }
};

QString ownFolderPath() {
    // The file readers' targets write their input once per execution: memory, not disc.
    const QString shm = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
    const QString path = base + QStringLiteral("/rw-fuzz-") +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
    QDir().mkpath(path);
    return path;
}

} // namespace

QString fuzzFolder() {
    // A function-local static, so targets that ask for no file create no folder.
    static const OwnFolder folder{ownFolderPath()};
    return folder.path;
}

QString fuzzFile(const QString& name, const QByteArray& bytes) {
    const QString path = fuzzFolder() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fuzzAssert(false, "cannot write the input file");
    file.write(bytes);
    return path;
}

void fuzzAssert(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Aborting runs no static destructors, so the folder and its last input file stay on disk
    // after a failed check.
    std::abort();
}
