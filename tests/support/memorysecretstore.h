#pragma once

#include "platform/secretstore.h"

#include <QMap>
#include <QStringList>

// A keyring in memory. Switched off, it behaves as a PC without a keyring.
class MemorySecretStore final : public SecretStore {
public:
    QString readSecret(const QString& name) override;
    bool writeSecret(const QString& name, const QString& value) override;

    void setAvailable(bool available) { m_available = available; }
    const QMap<QString, QString>& secrets() const { return m_secrets; }
    // The names written, one entry per write.
    const QStringList& writes() const { return m_writes; }

private:
    QMap<QString, QString> m_secrets;
    QStringList m_writes;
    bool m_available = true;
};
