#pragma once

#include <QString>

// The program's settings key: one file per key under a base folder
// ($XDG_CONFIG_HOME/Quorra/ by default). Key and value names compare without regard to case.
class RegistryKey {
public:
    // The default base folder of every key.
    static QString defaultBaseDir();

    // Opens an existing key; a key that is not there reads every value as empty and takes no
    // writes.
    static RegistryKey open(const QString& keyName, const QString& baseDir = defaultBaseDir());
    // Opens a key, creating it (and the base folder) when missing.
    static RegistryKey openOrCreate(const QString& keyName,
                                    const QString& baseDir = defaultBaseDir());

    RegistryKey() = default;

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }

    QString readString(const QString& valueName) const;
    // False when the key is not open or the file cannot be written; the old file then stays whole.
    bool writeString(const QString& valueName, const QString& value);

private:
    RegistryKey(QString filePath, bool open);

    QString m_filePath;
    bool m_open = false;
};
