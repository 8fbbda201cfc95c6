/*
 * Decodes picture files with QImageReader under a fixed limit on side length and memory, scaling
 * down what exceeds the place it is meant for. A source is either a path or an open file. The
 * built-in route tries just the decoder named by the extension; the general route tries that first
 * and then lets Qt detect the format from the contents. Both end in readWith(), whose result
 * carries the image or the reason there is none.
 */
#include "app/pictures/picturefile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A picture of kMaxPictureSide squared in 32 bits, in the reader's unit (MiB): the decoders
// allocate no more, whatever a file claims.
constexpr int kAllocationLimitMb = kMaxPictureSide * kMaxPictureSide * 4 / (1024 * 1024);

bool isBuiltInFormat(const QByteArray& format) {
    for (const char* builtIn : {"png", "bmp", "ppm", "pgm", "pbm", "xbm", "xpm"}) {
        if (format == builtIn)
            return true;
    }
    return false;
}

QString tooLargeText(QSize size) {
    return QStringLiteral("%1 x %2 pixels, larger than %3 x %3")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPictureSide);
}

// A size the reader cannot tell is -1 x -1 and passes here; the allocation limit still bounds its
// decoding.
bool tooLarge(QSize size) {
    return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide;
}

struct Reading {
    QImage image;
    QString problem;      // empty when the image was read; does not name the file
    bool refused = false; // too large to decode
};

Reading readWith(QImageReader& reader, QSize place) {
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = reader.size();
    if (tooLarge(size))
        return {{}, tooLargeText(size), true};
    // Scaling only shrinks: for a place of 420 x 453, a picture of 840 x 600 becomes 420 x 300,
    // and a smaller one keeps its size. One of 2000 x 1 would come out 420 x 0, so each side is
    // held to at least 1.
    if (place.isValid() && size.isValid() &&
        (size.width() > place.width() || size.height() > place.height()))
        reader.setScaledSize(size.scaled(place, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    Reading reading{reader.read(), {}};
    if (reading.image.isNull())
        reading.problem = reader.errorString();
    return reading;
}

// A picture file by its name, or a file already open (read from its start), named for its
// extension.
struct Source {
    QString path;
    QIODevice* device = nullptr;
};

void pointAt(QImageReader& reader, const Source& source) {
    if (source.device == nullptr) {
        reader.setFileName(source.path);
        return;
    }
    // readAnyWay() may read the same device twice, and the first try leaves it somewhere past the
    // start.
    source.device->seek(0);
    reader.setDevice(source.device);
}

Reading readBuiltIn(const Source& source, QSize place) {
    const QByteArray format = QFileInfo(source.path).suffix().toLower().toLatin1();
    // An empty result that is not marked refused, so readAnyWay() goes on to detection.
    if (!isBuiltInFormat(format))
        return {};
    QImageReader reader;
    pointAt(reader, source);
    reader.setFormat(format);
    // With detection off, a file whose contents do not fit its extension fails here rather than
    // reaching another decoder.
    reader.setAutoDetectImageFormat(false);
    return readWith(reader, place);
}

Reading readAnyWay(const Source& source, QSize place) {
    Reading reading = readBuiltIn(source, place);
    // A refusal for size is final; other failures get a second try, which finds, say, a PNG file
    // named .bmp.
    if (!reading.image.isNull() || reading.refused)
        return reading;
    QImageReader reader;
    pointAt(reader, source);
    return readWith(reader, place);
}

QImage shown(const Reading& reading, const QString& path) {
    // Only a refusal is logged; other failures just give a null image.
    if (reading.refused)
        qWarning("The picture %s is not shown: %s.", qPrintable(path), qPrintable(reading.problem));
    return reading.image;
}

} // namespace

QImage readPictureImage(const QString& path, QSize place) {
    return shown(readAnyWay({path}, place), path);
}

QImage readPictureImage(QFile& file, QSize place) {
    return shown(readAnyWay({file.fileName(), &file}, place), file.fileName());
}

QPixmap readPicture(const QString& path, QSize place) {
    return QPixmap::fromImage(readPictureImage(path, place));
}

QPixmap readBuiltInPicture(const QString& path) {
    return QPixmap::fromImage(readBuiltInPictureImage(path));
}

QImage readBuiltInPictureImage(const QString& path, QSize place) {
    return shown(readBuiltIn({path}, place), path);
}

QImage readBuiltInPictureImage(QFile& file, QSize place) {
    return shown(readBuiltIn({file.fileName(), &file}, place), file.fileName());
}

bool pictureTooLarge(const QString& path) {
    // Asks for the size without decoding the pixels; a file whose size cannot be told counts as
    // not too large.
    QImageReader reader(path);
    return tooLarge(reader.size());
}

QString pictureProblem(const QString& path) {
    // No place is given, so the picture is decoded at full size.
    const Reading reading = readAnyWay({path}, {});
    if (!reading.image.isNull())
        return {};
    if (reading.refused)
        return reading.problem + QStringLiteral("; the programs show none that large");
    return QStringLiteral("cannot be decoded (%1)").arg(reading.problem);
}
