#include "router/commands/adsllisting.h"

#include <QDir>
#include <QSaveFile>

QString adslListingPath() {
    return QDir::homePath() + QStringLiteral("/Tavlin_test.txt");
}

bool writeAdslListing(const QStringList& lines) {
    QSaveFile file(adslListingPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString& line : lines)
        file.write(line.toUtf8() + '\n');
    return file.commit();
}
