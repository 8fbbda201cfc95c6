#pragma once

#include <QString>

// Where the tests find the sources (the demo kit, fixtures) and the built programs.
inline QString sourcePath(const QString& relative) {
    return QStringLiteral(ROUTEWISE_SOURCE_DIR "/") + relative;
}

inline QString programPath(const QString& name) {
    return QStringLiteral(ROUTEWISE_BINARY_DIR "/bin/") + name;
}
