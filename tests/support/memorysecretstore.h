#pragma once

#include "platform/secretstore.h"

#include <QMap>
#include <QStringList>

// A keyring in memory. Switched off, it behaves as a PC without a keyring; refusing, as a
// keyring whose prompt the user dismissed. Started reads and writes answer from the event
// loop, as a keyring does.
class MemorySecretStore final : public SecretStore {
public:
    QString readSecret(const QString& name) override;
    void startReadSecret(const QString& name, QObject* receiver, ReadDone done) override;
    void writeSecret(const QString& name, const QString& value, QObject* receiver = nullptr,
                     WriteDone done = {}) override;

    void setAvailable(bool available) { m_available = available; }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    const QMap<QString, QString>& secrets() const { return m_secrets; }
    // The names written, one entry per write.
    const QStringList& writes() const { return m_writes; }

private:
    QMap<QString, QString> m_secrets;
    QStringList m_writes;
    bool m_available = true;
    bool m_refusing = false;
};
