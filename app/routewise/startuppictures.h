#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

struct AppContext;

// The picture ImagesDir + [section] key names, when the key is there and names a file; a null
// picture otherwise. One larger than `place` is decoded at the size that fits it.
QPixmap loadOptionalPicture(const AppContext& context, const QString& section, const QString& key,
                            QSize place);

// The five test-status pictures of [MAIN] in their slots: passed, failed, not tested, running,
// not critical.
QList<QPixmap> loadTestStatusPictures(const AppContext& context);

// The seven menu pictures of [UTILITY]. The first six must be there: false, with the path of
// the first missing one in `missingFile`, when one is not.
bool loadMenuPictures(const AppContext& context, QList<QPixmap>& pictures, QString& missingFile);

// The [UTILITY] key of menu picture `slot`, for messages.
QString menuPictureKey(int slot);
