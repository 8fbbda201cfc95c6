#include "app/routewise/startuppictures.h"

#include "app/pictures/picturefile.h"
#include "config/appcontext.h"

#include <QFileInfo>

namespace {

const char* const kTestStatusKeys[] = {"imageTestSucsess", "imageTestFailed", "imageNotTested",
                                       "imageTesting", "imageTestNotCritical"};
const char* const kMenuKeys[] = {
    "imageISP",     "imageVOIP",        "imageAdmin",           "imageWireless",
    "imageLANDHCP", "imageDiagnostics", "imageInternetPingTest"};
constexpr int kRequiredMenuPictures = 6;
// The places the pictures are shown in: the test list's status marks and the menu's buttons.
constexpr QSize kTestStatusPlace(32, 32);
constexpr QSize kMenuPlace(128, 64);

QString picturePath(const AppContext& context, const QString& section, const QString& key) {
    return context.ImagesDir + context.setupIni.readString(section, key, QStringLiteral("False"));
}

} // namespace

QPixmap loadOptionalPicture(const AppContext& context, const QString& section, const QString& key,
                            QSize place) {
    const QString path = picturePath(context, section, key);
    if (!QFileInfo(path).isFile())
        return {};
    return readPicture(path, place);
}

QList<QPixmap> loadTestStatusPictures(const AppContext& context) {
    QList<QPixmap> pictures;
    for (const char* key : kTestStatusKeys)
        pictures.append(loadOptionalPicture(context, QStringLiteral("MAIN"),
                                            QString::fromLatin1(key), kTestStatusPlace));
    return pictures;
}

QString menuPictureKey(int slot) {
    return QString::fromLatin1(kMenuKeys[slot]);
}

bool loadMenuPictures(const AppContext& context, QList<QPixmap>& pictures, QString& missingFile) {
    pictures.clear();
    const QString section = QStringLiteral("UTILITY");
    for (int slot = 0; slot < static_cast<int>(std::size(kMenuKeys)); ++slot) {
        const QString path = picturePath(context, section, menuPictureKey(slot));
        const QPixmap picture =
            QFileInfo(path).isFile() ? readPicture(path, kMenuPlace) : QPixmap();
        const bool present = !picture.isNull();
        if (!present && slot < kRequiredMenuPictures) {
            missingFile = path;
            return false;
        }
        pictures.append(picture);
    }
    return true;
}
