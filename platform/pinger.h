#pragma once

#include <QString>

// What a host-name look-up for a ping found.
struct PingLookup {
    enum class Status {
        Found,
        NoHost,    // no such name
        NoAddress, // the name exists but has no IPv4 address
    };
    Status status = Status::NoHost;
    QString address; // dotted IPv4 form when found
};

// The outcome of one echo request.
struct PingReply {
    enum class Status {
        Reply,
        TimedOut,
        NoHandle, // no ICMP handle is open
        NoHost,
        NoAddress,
        SendFailed,
    };
    Status status = Status::SendFailed;
    int replyCount = 0;
    int roundTripMs = 0;
    int timeToLive = 0; // of the reply
    QString address;    // the dotted address that was pinged
};

// One ICMP echo at a time: 32 data bytes, time to live 64, no options. The handle is an
// unprivileged ICMP datagram socket where the system's ping group range allows it, a raw
// socket when privileged, else the system's "ping -c 1".
class Pinger final {
public:
    enum class HandleKind { None, Datagram, Raw, SystemPing };
    static constexpr int kDataBytes = 32;
    static constexpr int kTimeToLive = 64;

    Pinger() = default;
    ~Pinger();
    Pinger(const Pinger&) = delete;
    Pinger& operator=(const Pinger&) = delete;

    // Opens the first kind this system allows, or only `only` when it is given.
    // False when no handle can be had.
    bool open(HandleKind only = HandleKind::None);
    void close();
    bool isOpen() const { return m_kind != HandleKind::None; }
    HandleKind handleKind() const { return m_kind; }

    // Resolves a host name or dotted address with getaddrinfo; the first IPv4 address wins.
    static PingLookup lookUpHost(const QString& host);

    // One echo to a dotted IPv4 address, waiting at most `timeoutMs` for the reply.
    PingReply echo(const QString& address, int timeoutMs);
    // Looks the host up, then sends one echo to its first address.
    PingReply pingHost(const QString& host, int timeoutMs);

private:
    bool openKind(HandleKind kind);

    HandleKind m_kind = HandleKind::None;
    int m_socket = -1;
    quint16 m_identifier = 0;
    quint16 m_sequence = 0;
};
