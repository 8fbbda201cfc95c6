#include "wizard/wizardpictures.h"

#include "app/pictures/picturecache.h"
#include "app/pictures/picturefile.h"
#include "config/appcontext.h"
#include "wizard/wizardpagenames.h"

#include <future>

#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace {

const QString kWelcomeKey = QStringLiteral("Image");

// Readings started ahead, by file, until a page takes them. Only the GUI thread touches it.
QHash<QString, std::shared_future<QImage>>& readingsAhead() {
    static QHash<QString, std::shared_future<QImage>> readings;
    return readings;
}

QString picturePath(const AppContext& context, const QString& section, const QString& key) {
    const QString value = context.setupIni.readString(section, key, QStringLiteral("False"));
    const QString path = context.ImagesDir + value;
    if (value.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return path;
}

QSize placeOrWindow(QSize place) {
    return place.isValid() ? place : QSize(kWizardWindowWidth, kWizardWindowHeight);
}

} // namespace

QPixmap WizardPicture(const AppContext& context, const QString& section, const QString& key,
                      QSize place) {
    const QString path = picturePath(context, section, key);
    if (path.isEmpty())
        return {};
    const auto ahead = readingsAhead().constFind(path);
    if (ahead == readingsAhead().constEnd())
        return readPicture(path, placeOrWindow(place));
    const QImage image = ahead->get();
    readingsAhead().erase(ahead);
    return QPixmap::fromImage(image);
}

void ReadWelcomePictureAhead(const AppContext& context) {
    const QString path = picturePath(context, WizardPages::Welcome, kWelcomeKey);
    if (path.isEmpty())
        return;
    // The welcome picture is the window's background, kept decoded between starts.
    const QSize window = placeOrWindow({});
    readingsAhead().insert(path, std::async(std::launch::async, [path, window] {
                                     return PictureCache::forUser().readImage(path, window);
                                 }).share());
}
