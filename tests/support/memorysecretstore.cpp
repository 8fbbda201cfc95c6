#include "tests/support/memorysecretstore.h"

QString MemorySecretStore::readSecret(const QString& name) {
    return m_available ? m_secrets.value(name) : QString();
}

bool MemorySecretStore::writeSecret(const QString& name, const QString& value) {
    if (!m_available)
        return false;
    m_writes.append(name);
    m_secrets.insert(name, value);
    return true;
}
