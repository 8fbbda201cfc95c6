#pragma once

#include <memory>

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real NetworkManager for tests (nmrig.sh does the work): a private system-style bus, a PC
// namespace whose end of a veth pair NetworkManager manages, and a router namespace at
// <subnet>.1 with dnsmasq as the router's DHCP server. Every name it makes starts with the
// prefix: namespaces <prefix>-pc-<pid> and <prefix>-rt-<pid>, interfaces <prefix>pc and
// <prefix>rt (inside the namespaces only), its folder <prefix>-rig.XXXXXX. Needs root;
// skippedBecause() says why not. Everything goes away with the rig.
class NetworkManagerRig {
public:
    struct Options {
        // First three octets of the rig's subnet.
        QString subnet = QStringLiteral("192.168.77");
        // NetworkManager's auth-polkit: "false" lets every caller change things, "root-only"
        // refuses every caller but root.
        QString authorisation = QStringLiteral("false");
        // The bus for callers of any user: the rig's folder goes under /tmp, open to pass.
        bool busForEveryUser = false;
    };

    explicit NetworkManagerRig(QString prefix);
    NetworkManagerRig(QString prefix, Options options);
    ~NetworkManagerRig();
    NetworkManagerRig(const NetworkManagerRig&) = delete;
    NetworkManagerRig& operator=(const NetworkManagerRig&) = delete;

    // Starts it all; false with skippedBecause() set when it cannot run here.
    bool start();
    const QString& skippedBecause() const { return m_skipped; }

    // A connection to the rig's bus, where NetworkManager answers.
    QDBusConnection bus() const;
    QString busAddress() const;

    const QString& pcNamespace() const { return m_pcNamespace; }
    const QString& routerNamespace() const { return m_routerNamespace; }
    const QString& pcInterface() const { return m_pcInterface; }
    const QString& routerInterface() const { return m_routerInterface; }
    // <subnet>.<host>; the router (its DHCP server) is host 1.
    QString address(int host) const;
    QString routerAddress() const { return address(1); }

    // nmcli against the rig's NetworkManager; true when it exits with 0.
    bool nmcli(const QStringList& arguments);
    // What nmcli prints to its standard output, trimmed (empty when it fails).
    QString nmcliOutput(const QStringList& arguments);
    // A secret of the profile named `id`, as NetworkManager hands it out (`setting`, e.g.
    // "802-1x", and its `key`); empty when there is none. Asked over the bus: nmcli -s now and
    // then prints a profile's secrets as empty.
    QString profileSecret(const QString& id, const QString& setting, const QString& key) const;
    // The far end's link: down is a pulled cable.
    bool setCablePlugged(bool plugged);
    // The router's DHCP server (dnsmasq at <subnet>.1) off and on again.
    bool stopRouterDhcp();
    bool startRouterDhcp();
    // Another router's DHCP server on the far end, at <subnet>.<host>, naming itself as gateway
    // and DNS; the far end has that address in place of the router's until it stops.
    bool startForeignDhcp(int host);
    bool stopForeignDhcp();
    // Runs a tool such as ip; true when it exits with 0.
    bool run(const QString& program, const QStringList& arguments);
    // What the last failing run printed, and NetworkManager's log, for failure messages.
    const QString& lastError() const { return m_lastError; }
    QString networkManagerLog() const;

private:
    bool script(const QStringList& arguments);
    // Runs a tool with the rig's bus; true when it exits with 0, its output in `output`.
    bool runWithOutput(const QString& program, const QStringList& arguments, QByteArray* output);

    QString m_prefix;
    Options m_options;
    QString m_pcNamespace;
    QString m_routerNamespace;
    QString m_pcInterface;
    QString m_routerInterface;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_busName;
    QString m_skipped;
    QString m_lastError;
    bool m_started = false;
};

// Moves the calling thread into a named network namespace and back on destruction. Sockets and
// threads made meanwhile on this thread belong to it.
class EnteredNamespace {
public:
    explicit EnteredNamespace(const QString& name);
    ~EnteredNamespace();
    EnteredNamespace(const EnteredNamespace&) = delete;
    EnteredNamespace& operator=(const EnteredNamespace&) = delete;

    bool isEntered() const { return m_entered; }

private:
    int m_original = -1;
    bool m_entered = false;
};
