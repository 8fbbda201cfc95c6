#include "platform/registrystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A key name is outside input (the command line, reg.key): it names a file, never a path.
QString keyFileName(const QString& keyName) {
    const QByteArray encoded = QUrl::toPercentEncoding(keyName, " ");
    if (encoded.isEmpty() || encoded == "." || encoded == "..")
        return QStringLiteral("%") + QString::fromLatin1(encoded.toHex());
    return QString::fromLatin1(encoded) + QStringLiteral(".key");
}

// Key names compare without regard to case, as the registry's do: the file is named after the
// case-folded name. A key written before names were folded keeps its own file.
QString keyPath(const QString& baseDir, const QString& keyName) {
    const QString folded = baseDir + QLatin1Char('/') + keyFileName(keyName.toCaseFolded());
    if (QFileInfo(folded).isFile())
        return folded;
    const QString wanted = keyName.toCaseFolded();
    const QStringList entries =
        QDir(baseDir).entryList({QStringLiteral("*.key")}, QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        const QString name = QUrl::fromPercentEncoding(entry.chopped(4).toLatin1());
        if (name.toCaseFolded() == wanted)
            return baseDir + QLatin1Char('/') + entry;
    }
    return folded;
}

QJsonObject readValues(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString findName(const QJsonObject& values, const QString& valueName) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key().compare(valueName, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return {};
}

bool writeValues(const QString& filePath, const QJsonObject& values) {
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(values).toJson());
    return file.commit();
}

} // namespace

QString RegistryKey::defaultBaseDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quorra");
}

RegistryKey::RegistryKey(QString filePath, bool open)
    : m_filePath(std::move(filePath))
    , m_open(open) {}

RegistryKey RegistryKey::open(const QString& keyName, const QString& baseDir) {
    const QString path = keyPath(baseDir, keyName);
    return RegistryKey(path, QFileInfo(path).isFile());
}

RegistryKey RegistryKey::openOrCreate(const QString& keyName, const QString& baseDir) {
    const QString path = keyPath(baseDir, keyName);
    if (QFileInfo(path).isFile())
        return RegistryKey(path, true);
    if (!QDir().mkpath(baseDir))
        return RegistryKey(path, false);
    return RegistryKey(path, writeValues(path, QJsonObject()));
}

QString RegistryKey::readString(const QString& valueName) const {
    if (!m_open)
        return {};
    const QJsonObject values = readValues(m_filePath);
    const QString name = findName(values, valueName);
    return name.isEmpty() ? QString() : values.value(name).toString();
}

bool RegistryKey::writeString(const QString& valueName, const QString& value) {
    if (!m_open || valueName.isEmpty())
        return false;
    QJsonObject values = readValues(m_filePath);
    const QString existing = findName(values, valueName);
    values.insert(existing.isEmpty() ? valueName : existing, value);
    return writeValues(m_filePath, values);
}
