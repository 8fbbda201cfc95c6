#include "app/pictures/picturefile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool isBuiltInFormat(const QByteArray& format) {
    for (const char* builtIn : {"png", "bmp", "ppm", "pgm", "pbm", "xbm", "xpm"}) {
        if (format == builtIn)
            return true;
    }
    return false;
}

QImage readBuiltInImage(const QString& path) {
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (!isBuiltInFormat(format))
        return {};
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage readPictureImage(const QString& path) {
    const QImage image = readBuiltInImage(path);
    if (!image.isNull())
        return image;
    return QImageReader(path).read();
}

QPixmap readPicture(const QString& path) {
    return QPixmap::fromImage(readPictureImage(path));
}

QPixmap readBuiltInPicture(const QString& path) {
    return QPixmap::fromImage(readBuiltInImage(path));
}
