#pragma once

#include <QString>
#include <QStringList>

// Moves the calling thread into a fresh network namespace of its own, with loopback up, and
// back again on destruction. Threads started meanwhile from this thread, and the tools that
// run() starts, live in it too. The namespace has no name: the kernel removes it, with every
// route and firewall rule in it, once nothing uses it, even when the test crashes.
// Needs root; skippedBecause() says why not.
class ScopedNetworkNamespace {
public:
    ScopedNetworkNamespace();
    ~ScopedNetworkNamespace();
    ScopedNetworkNamespace(const ScopedNetworkNamespace&) = delete;
    ScopedNetworkNamespace& operator=(const ScopedNetworkNamespace&) = delete;

    bool isReady() const { return m_error.isEmpty(); }
    const QString& skippedBecause() const { return m_error; }

    // Runs a tool such as nft or ip inside the namespace; true when it exits with 0.
    bool run(const QString& program, const QStringList& arguments);
    // What the last run() printed on stderr, for failure messages.
    const QString& lastError() const { return m_lastError; }

private:
    int m_original = -1;
    bool m_entered = false;
    QString m_error;
    QString m_lastError;
};
