#pragma once

#include <QPixmap>
#include <QString>

struct AppContext;

// The picture rule: a key names a file under ImagesDir; the picture exists only when the file
// does. A null picture leaves the control as designed.
QPixmap WizardPicture(const AppContext& context, const QString& section, const QString& key);
