#pragma once

#include <QString>

// reg.key: its first line names the program's settings key. Routewise and Discstart read it
// here alike, so that both open the same key.
struct RegKeyFile {
    enum class Status { Read, Missing, Empty };

    Status status = Status::Missing;
    QString path; // the file looked for
    QString name; // the key name, when read
};

// The first line of "reg.key" in `folder`: decoded as operator data files are (UTF-8, else
// Windows-1252), without its line end and without blanks at either end.
RegKeyFile ReadRegKeyFile(const QString& folder);
