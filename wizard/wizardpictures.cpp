#include "wizard/wizardpictures.h"

#include "app/pictures/picturefile.h"
#include "config/appcontext.h"

#include <QFileInfo>

QPixmap WizardPicture(const AppContext& context, const QString& section, const QString& key) {
    const QString value = context.setupIni.readString(section, key, QStringLiteral("False"));
    const QString path = context.ImagesDir + value;
    if (value.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return readPicture(path);
}
