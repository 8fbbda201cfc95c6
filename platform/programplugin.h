#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The root object of the suite's plug-in `name` ("rw_videoplayer"), loaded the first time it is
// asked for and kept for the process; nullptr when it is missing or cannot be loaded (the reason
// is logged once). It is looked for in the install's plug-in folder beside the program's own,
// then in Qt's library paths (the program's folder among them).
QObject* programPlugin(const QString& name);

// The folders `programPlugin` looks in, in its order.
QStringList programPluginDirs();
