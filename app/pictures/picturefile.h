#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// A kit picture read from its file, as QImage and QPixmap read it. Pictures in a format Qt reads
// itself (by the file's extension) are read without asking the image plug-ins, which all load
// the first time any of them is asked; anything else, and a file its extension misnames, is
// read as QImage reads it. Null when the file cannot be read.
QImage readPictureImage(const QString& path);
QPixmap readPicture(const QString& path);

// Only the first way: null for any other format, or when the file is not what its extension
// says.
QPixmap readBuiltInPicture(const QString& path);
