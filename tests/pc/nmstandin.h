#pragma once

#include "tests/support/privatebus.h"
#include "tests/support/testpaths.h"

#include <QProcess>

// A stand-in NetworkManager (a dbus-python script of tests/pc) on a bus of the test's own. The
// script takes the bus's address and prints "ready" once it owns NetworkManager's name.
class NmStandIn {
public:
    ~NmStandIn() { stop(); }

    // Why it cannot run here; empty when it was started (ready() then says whether it is up).
    QString start(const QString& script) {
        const QString python = QStringLiteral("/usr/bin/python3");
        if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import dbus, gi")}) !=
            0)
            return QStringLiteral("needs python3-dbus and python3-gi");
        m_address = startPrivateBus(m_bus);
        if (m_bus.state() != QProcess::Running)
            return QStringLiteral("needs dbus-daemon");
        if (!m_address.isEmpty())
            m_service.start(python, {sourcePath(script), m_address});
        return {};
    }
    // Up and ready; what it printed first is taken.
    bool ready() {
        if (m_address.isEmpty() || !m_service.waitForStarted(5000))
            return false;
        while (!m_service.canReadLine()) {
            if (!m_service.waitForReadyRead(10000))
                return false;
        }
        return m_service.readLine().trimmed() == "ready";
    }
    void stop() {
        for (QProcess* process : {&m_service, &m_bus}) {
            if (process->state() == QProcess::NotRunning)
                continue;
            process->terminate();
            if (!process->waitForFinished(5000))
                process->kill();
        }
    }

    const QString& address() const { return m_address; }
    QProcess& service() { return m_service; }

private:
    QProcess m_bus;
    QProcess m_service;
    QString m_address;
};
