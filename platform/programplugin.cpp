#include "platform/programplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

namespace {

QObject* load(const QString& name) {
    const QString file = QStringLiteral("lib%1.so").arg(name);
    QStringList failures;
    for (const QString& dir : programPluginDirs()) {
        const QString path = QDir(dir).filePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        // The loader's end leaves the plug-in loaded (only unload() would unload it), so the
        // objects made by it stay valid.
        QPluginLoader loader(path);
        if (QObject* root = loader.instance())
            return root;
        failures.append(loader.errorString());
    }
    if (failures.isEmpty())
        failures.append(QStringLiteral("not found in ") +
                        programPluginDirs().join(QStringLiteral(", ")));
    qWarning("Going without plug-in %s: %s", qPrintable(file),
             qPrintable(failures.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace

QStringList programPluginDirs() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList dirs{QDir::cleanPath(programDir + QStringLiteral("/" ROUTEWISE_PLUGIN_DIR))};
    dirs += QCoreApplication::libraryPaths();
    dirs.removeDuplicates();
    return dirs;
}

QObject* programPlugin(const QString& name) {
    static QHash<QString, QObject*> loaded;
    const auto known = loaded.constFind(name);
    if (known != loaded.constEnd())
        return *known;
    QObject* root = load(name);
    loaded.insert(name, root);
    return root;
}
