#include "config/datafiletext.h"

#include <array>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes stay as C1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            text.append(QChar(kHighControls[byte - 0x80]));
        else
            text.append(QChar(byte));
    }
    return text;
}

} // namespace

QString decodeDataFileText(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(view.toByteArray());
}

DataFileRead readDataFile(const QString& path, QByteArray* bytes) {
    bytes->clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return DataFileRead::Missing;
    if (!info.isFile())
        return DataFileRead::NotRegular;
    if (info.size() > kMaxDataFileBytes)
        return DataFileRead::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DataFileRead::Missing;
    // Asking for the limit at once would set aside 4 MiB for every small file; one byte more
    // than its size tells whether it grew between the look and the read.
    QByteArray read = file.read(info.size() + 1);
    if (read.size() > info.size())
        read += file.read(kMaxDataFileBytes + 1 - read.size());
    if (read.size() > kMaxDataFileBytes)
        return DataFileRead::TooLarge;
    *bytes = std::move(read);
    return DataFileRead::Read;
}

QString dataFileRefusal(const QString& path) {
    QByteArray bytes;
    switch (readDataFile(path, &bytes)) {
    case DataFileRead::Read:
    case DataFileRead::Missing:
        break;
    case DataFileRead::NotRegular:
        return QStringLiteral("%1 is not a regular file").arg(path);
    case DataFileRead::TooLarge:
        return QStringLiteral("%1 is larger than %2 bytes; a kit file is far smaller")
            .arg(path)
            .arg(kMaxDataFileBytes);
    }
    return {};
}
