#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class SetupIni;

// Where in the kit a text or picture that a window shows comes from.
class KitPlaces {
public:
    struct Picture {
        QString file;  // below the kit folder, "images/welcome.png"
        QString where; // the first key that names it, "[WELCOME_PAGE] Image"
        QSize size;    // as the file holds it
    };

    KitPlaces(const SetupIni& ini, const QString& kitDir);

    // "[SECTION] Key" of the setup.ini value that makes up most of `shown`, looked for in
    // `section` first, then everywhere; empty when no value is part of it.
    QString placeOfText(const QString& shown, const QString& section) const;
    // The kit picture that `shown` is drawn from, at its size or scaled; null when none is.
    const Picture* pictureOf(const QImage& shown) const;

private:
    struct Value {
        QString section;
        QString key;
        QString text;
    };

    QList<Value> m_values;
    QList<Picture> m_pictures;
    QList<QImage> m_thumbnails;
};
