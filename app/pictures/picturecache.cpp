/*
 * Keeps decoded pictures as raw pixels in a private cache folder and reads them back in place of
 * decoding. A request opens the source, takes its identity from the open handle and derives the
 * kept file's name from path, decoding and place. A kept file is used only if its header matches
 * the request and its length and contents hold together; otherwise the source is decoded, and the
 * result kept if the file has been unchanged long enough. Failures in the cache lead back to
 * decoding, so callers see no difference but time.
 */
#include "app/pictures/picturecache.h"

#include "app/pictures/picturefile.h"
#include "platform/cachefolder.h"

#include <cstring>
#include <type_traits>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// A kept picture: this header, the source's canonical path (UTF-8), the colour table (QRgb
// each), then the pixels, line after line as QImage holds them. All in this machine's byte
// order; another order fails the check and the picture is decoded.
constexpr char kMagic[8] = {'R', 'W', 'P', 'I', 'X', 'E', 'L', 'S'};
constexpr std::uint32_t kVersion = 1;
// Written in the machine's own order: read on a machine of the opposite order it comes out as
// 0x04030201 and the header is refused.
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::uint32_t kMaxPathBytes = 4096;
const QString kKeptSuffix = QStringLiteral(".pixels");

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t byteOrder;
    std::uint32_t decoding;
    std::int32_t placeWidth;
    std::int32_t placeHeight;
    std::int32_t width;
    std::int32_t height;
    std::int32_t format;
    std::int32_t bytesPerLine;
    std::uint32_t colorCount;
    std::uint32_t pathBytes;
    std::uint32_t unused; // keeps the identity on eight bytes
    std::uint64_t device;
    std::uint64_t inode;
    std::int64_t size;
    std::int64_t modifiedNs;
    std::int64_t changedNs;
};
// Eight bytes of magic, twelve fields of four bytes and five of eight make 96, so there is no
// hidden padding and the struct can be written and read as plain bytes. A change to the fields
// needs a new kVersion, or older kept files would be misread.
static_assert(std::is_trivially_copyable_v<Header> && sizeof(Header) == 96);

// What a start asks for: this file, decoded this way for this place.
struct Wanted {
    QByteArray path; // canonical, UTF-8
    PictureCache::Decoding decoding;
    QSize place;
    FileIdentity source;
};

// Zero stands for formats without a colour table; plausible() then refuses a header that claims
// even one colour.
int colorsAllowed(QImage::Format format) {
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 2;
    case QImage::Format_Indexed8:
        return 256;
    default:
        return 0;
    }
}

// One file per picture and place: a changed source replaces its kept picture.
QString keptName(const Wanted& wanted) {
    // The source's identity stays out of the hash, so a changed file leads to the same name and
    // its old pixels are overwritten. For decoding Any and a place of 420 x 453, the text added
    // after the path is a line break and "1 420 453".
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(wanted.path);
    hash.addData('\n' + QByteArray::number(static_cast<std::uint32_t>(wanted.decoding)) + ' ' +
                 QByteArray::number(wanted.place.width()) + ' ' +
                 QByteArray::number(wanted.place.height()));
    return QString::fromLatin1(hash.result().toHex().left(40)) + kKeptSuffix;
}

Header headerFor(const Wanted& wanted, const QImage& image) {
    // Zeroed first, so that the unused field is written with a fixed value.
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.byteOrder = kByteOrder;
    header.decoding = static_cast<std::uint32_t>(wanted.decoding);
    header.placeWidth = wanted.place.width();
    header.placeHeight = wanted.place.height();
    header.width = image.width();
    header.height = image.height();
    header.format = image.format();
    header.bytesPerLine = static_cast<std::int32_t>(image.bytesPerLine());
    header.colorCount = static_cast<std::uint32_t>(image.colorCount());
    header.pathBytes = static_cast<std::uint32_t>(wanted.path.size());
    header.device = wanted.source.device;
    header.inode = wanted.source.inode;
    header.size = wanted.source.size;
    header.modifiedNs = wanted.source.modifiedNs;
    header.changedNs = wanted.source.changedNs;
    return header;
}

bool servesWanted(const Header& header, const Wanted& wanted) {
    return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kVersion &&
           header.byteOrder == kByteOrder &&
           header.decoding == static_cast<std::uint32_t>(wanted.decoding) &&
           header.placeWidth == wanted.place.width() &&
           header.placeHeight == wanted.place.height() &&
           header.pathBytes == static_cast<std::uint32_t>(wanted.path.size()) &&
           FileIdentity{header.device, header.inode, header.size, header.modifiedNs,
                        header.changedNs} == wanted.source;
}

// A picture the programs would decode: within the size they decode, of a real format, with
// no more colours than that format holds.
bool plausible(const Header& header) {
    // These numbers come from disk and later size an allocation, so they are bounded before use.
    if (header.width < 1 || header.height < 1 || header.width > kMaxPictureSide ||
        header.height > kMaxPictureSide)
        return false;
    if (header.format <= QImage::Format_Invalid || header.format >= QImage::NImageFormats)
        return false;
    const auto format = static_cast<QImage::Format>(header.format);
    return header.colorCount <= static_cast<std::uint32_t>(colorsAllowed(format)) &&
           header.pathBytes <= kMaxPathBytes;
}

// A short read and an error (-1) both count as failure.
bool readExactly(QFile& file, void* into, qint64 bytes) {
    return file.read(static_cast<char*>(into), bytes) == bytes;
}

// Checks run from cheap to costly, and a null image means "decode instead". The reads follow the
// file's layout one after another, so their order must match the order in which keep() writes the
// parts.
QImage readKept(const PrivateCacheFolder& folder, const QString& name, const Wanted& wanted) {
    QFile file;
    Header header{};
    if (!folder.openForReading(name, file) || !readExactly(file, &header, sizeof header) ||
        !servesWanted(header, wanted) || !plausible(header))
        return {};
    // Widened to 64 bits before multiplying, so a large height and line length cannot overflow an
    // int.
    const qint64 pixelBytes = qint64(header.height) * header.bytesPerLine;
    // The length must fit exactly, which catches cut and overlong files before the pixels are
    // allocated. A 32-bit picture of 420 x 453 has lines of 1680 bytes, so 761040 bytes of pixels;
    // with a path of 30 bytes and no colours the file must hold 96 + 30 + 0 + 761040 = 761166.
    const qint64 whole =
        qint64(sizeof header) + header.pathBytes + qint64(header.colorCount) * 4 + pixelBytes;
    // This read also moves the file on to the colour table. Comparing the whole path means that a
    // clash of shortened hashes cannot serve another file's picture.
    if (file.size() != whole || file.read(header.pathBytes) != wanted.path)
        return {};
    QList<QRgb> colors(header.colorCount);
    if (!readExactly(file, colors.data(), qint64(colors.size()) * 4))
        return {};
    QImage image(header.width, header.height, static_cast<QImage::Format>(header.format));
    // QImage chooses its own line length. Unless it equals the stored one, copying the pixels in
    // one block would shift the lines or run past the buffer.
    if (image.isNull() || image.bytesPerLine() != header.bytesPerLine ||
        image.sizeInBytes() != pixelBytes || !readExactly(file, image.bits(), pixelBytes))
        return {};
    if (!colors.isEmpty())
        image.setColorTable(colors);
    return image;
}

void keep(const PrivateCacheFolder& folder, const QString& name, const Wanted& wanted,
          const QImage& image) {
    const Header header = headerFor(wanted, image);
    // A failed decode is not kept, so a later start tries again. The same test as in readKept()
    // keeps out pictures that would be refused on reading, such as one with a path over
    // kMaxPathBytes.
    if (image.isNull() || !plausible(header) || image.colorCount() > colorsAllowed(image.format()))
        return;
    const QList<QRgb> colors = image.colorTable();
    // The views borrow the memory of the header, path, colours and image, which must all live
    // until this call returns.
    folder.replaceFile(
        name, {QByteArrayView(reinterpret_cast<const char*>(&header), sizeof header), wanted.path,
               QByteArrayView(reinterpret_cast<const char*>(colors.constData()), colors.size() * 4),
               QByteArrayView(image.constBits(), image.sizeInBytes())});
}

QImage decode(QFile& source, PictureCache::Decoding decoding, QSize place) {
    if (decoding == PictureCache::Decoding::BuiltIn)
        return readBuiltInPictureImage(source, place);
    return readPictureImage(source, place);
}

QImage decode(const QString& path, PictureCache::Decoding decoding, QSize place) {
    if (decoding == PictureCache::Decoding::BuiltIn)
        return readBuiltInPictureImage(path, place);
    return readPictureImage(path, place);
}

} // namespace

PictureCache PictureCache::forUser() {
    return PictureCache(userCacheBase(), QStringLiteral("routewise"));
}

PictureCache::PictureCache(QString base, QString name, std::int64_t settledNs,
                           PictureCacheBounds bounds)
    : m_base(std::move(base))
    , m_name(std::move(name))
    , m_settledNs(settledNs)
    , m_bounds(bounds) {}

QImage PictureCache::readImage(const QString& path, QSize place) const {
    return read(path, Decoding::Any, place);
}

QImage PictureCache::readBuiltInImage(const QString& path, QSize place) const {
    return read(path, Decoding::BuiltIn, place);
}

QImage PictureCache::read(const QString& path, Decoding decoding, QSize place) const {
    // The pixels kept are those of the file opened here, whatever its name leads to meanwhile.
    QFile source(path);
    // Without an open file there is no identity to check against, so decoding by name gives the
    // result, or the failure, that a caller without a cache would get.
    if (!source.open(QIODevice::ReadOnly))
        return decode(path, decoding, place);
    const std::optional<FileIdentity> identity = fileIdentityOf(source.handle());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!identity || canonical.isEmpty())
        return decode(source, decoding, place);
    const Wanted wanted{canonical.toUtf8(), decoding, place, *identity};
    const QString name = keptName(wanted);
    const PrivateCacheFolder folder(m_base, m_name);
    if (folder.isOpen()) {
        const QImage kept = readKept(folder, name, wanted);
        if (!kept.isNull()) {
            // Pruning goes by last use, so a hit has to count as one.
            folder.markUsed(name);
            return kept;
        }
    }
    const QImage image = decode(source, decoding, place);
    // With the default of two seconds, a file changed 1.5 seconds ago is decoded but not kept; a
    // start that finds it unchanged later keeps it.
    if (folder.isOpen() && identity->changedNs <= fileClockNowNs() - m_settledNs) {
        keep(folder, name, wanted, image);
        // Only a new picture makes the cache grow.
        folder.prune(kKeptSuffix, m_bounds.unusedNs, m_bounds.maxBytes);
    }
    return image;
}
