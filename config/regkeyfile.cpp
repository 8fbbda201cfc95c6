#include "config/regkeyfile.h"

#include "config/datafiletext.h"

#include <QFile>

RegKeyFile ReadRegKeyFile(const QString& folder) {
    RegKeyFile result;
    result.path = folder + QStringLiteral("/reg.key");
    QFile file(result.path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // A trailing blank is an editing slip, not part of a name the user could see.
    result.name = decodeDataFileText(file.readLine()).trimmed();
    result.status = result.name.isEmpty() ? RegKeyFile::Status::Empty : RegKeyFile::Status::Read;
    return result;
}
