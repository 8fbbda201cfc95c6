#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class QFile;

// A kit picture read from its file, as QImage and QPixmap read it. Pictures in a format Qt reads
// itself (by the file's extension) are read without asking the image plug-ins, which all load
// the first time any of them is asked; anything else, and a file its extension misnames, is
// read as QImage reads it. Null when the file cannot be read.
//
// No kit picture is larger than a screen: one wider or taller than kMaxPictureSide is refused
// before it is decoded (a few kilobytes of PNG can unpack to hundreds of megabytes), with a
// line on standard error naming it. Given the size of its place, a larger picture is decoded
// at once at the size that fits it, keeping its proportions.
inline constexpr int kMaxPictureSide = 4096;

QImage readPictureImage(const QString& path, QSize place = {});
// The same from a file already open, read from its start; its name gives the extension.
QImage readPictureImage(QFile& file, QSize place = {});
QPixmap readPicture(const QString& path, QSize place = {});

// Only the first way: null for any other format, or when the file is not what its extension
// says; one too large is refused as above.
QPixmap readBuiltInPicture(const QString& path);
// The same as an image, which a worker thread may read.
QImage readBuiltInPictureImage(const QString& path, QSize place = {});
QImage readBuiltInPictureImage(QFile& file, QSize place = {});

// Whether the file names a size wider or taller than kMaxPictureSide (its first picture, where
// it holds several). Nothing is decoded.
bool pictureTooLarge(const QString& path);

// Why the programs would show nothing of the picture at `path`, read whole as they read it:
// not a picture they can decode (with the decoder's words), or larger than kMaxPictureSide.
// Empty when it decodes; the words do not name the file.
QString pictureProblem(const QString& path);
