#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>
#include <QString>

// How much the cache keeps: pictures not used for a while go, and the least recently used
// beyond a size (a kit's first windows take a few megabytes).
struct PictureCacheBounds {
    std::int64_t unusedNs = 30LL * 24 * 3600 * 1'000'000'000;
    std::int64_t maxBytes = 64LL * 1024 * 1024;
};

// The pictures a program shows before its first window paints, decoded once and kept in the
// user's cache as desktops keep thumbnails: a later start reads the pixels back instead of
// decoding the file again. A kept picture serves only the very file it was decoded from (its
// path, device, inode, size and times), decoded the same way for the same place. Anything
// else, a kept file that is short or damaged, or a cache that cannot be written, and the
// picture is decoded as it is without a cache.
class PictureCache final {
public:
    // A file changed more recently than this is decoded but not kept: a second change within
    // the file system's clock step would leave its times as they were.
    static constexpr std::int64_t kSettledNs = 2'000'000'000;

    // The folder "routewise" in the user's cache (userCacheBase()).
    static PictureCache forUser();
    // The folder `base`/`name`.
    PictureCache(QString base, QString name, std::int64_t settledNs = kSettledNs,
                 PictureCacheBounds bounds = {});

    // What readPictureImage(path, place) reads.
    QImage readImage(const QString& path, QSize place) const;
    // What readBuiltInPictureImage(path, place) reads.
    QImage readBuiltInImage(const QString& path, QSize place = {}) const;

    enum class Decoding : std::uint32_t { Any = 1, BuiltIn = 2 };

private:
    QImage read(const QString& path, Decoding decoding, QSize place) const;

    QString m_base;
    QString m_name;
    std::int64_t m_settledNs;
    PictureCacheBounds m_bounds;
};
