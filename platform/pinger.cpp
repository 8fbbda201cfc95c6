#include "platform/pinger.h"

#include "platform/icmpsocket.h"
#include "platform/systemping.h"

#include <cstring>

#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

PingLookup::Status lookupFailure(int error) {
    switch (error) {
#ifdef EAI_NODATA
    case EAI_NODATA:
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY:
#endif
        return PingLookup::Status::NoAddress;
    default:
        return PingLookup::Status::NoHost;
    }
}

QString dotted(const sockaddr* address) {
    char text[INET_ADDRSTRLEN] = {};
    const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
    if (inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) == nullptr)
        return {};
    return QString::fromLatin1(text);
}

PingReply replyFor(const QString& address, bool sent, bool replied, int roundTripMs, int ttl) {
    PingReply reply;
    reply.address = address;
    reply.status = !sent     ? PingReply::Status::SendFailed
                   : replied ? PingReply::Status::Reply
                             : PingReply::Status::TimedOut;
    reply.replyCount = replied ? 1 : 0;
    reply.roundTripMs = replied ? roundTripMs : 0;
    reply.timeToLive = replied ? ttl : 0;
    return reply;
}

} // namespace

Pinger::~Pinger() {
    close();
}

bool Pinger::open(HandleKind only) {
    close();
    if (only != HandleKind::None)
        return openKind(only);
    return openKind(HandleKind::Datagram) || openKind(HandleKind::Raw) ||
           openKind(HandleKind::SystemPing);
}

bool Pinger::openKind(HandleKind kind) {
    if (kind == HandleKind::SystemPing) {
        if (!systemping::available())
            return false;
        m_kind = kind;
        return true;
    }
    m_socket = icmpecho::openSocket(kind == HandleKind::Raw);
    if (m_socket < 0)
        return false;
    m_kind = kind;
    m_identifier = static_cast<quint16>(QRandomGenerator::global()->bounded(0x10000));
    return true;
}

void Pinger::close() {
    icmpecho::closeSocket(m_socket);
    m_socket = -1;
    m_kind = HandleKind::None;
}

PingLookup Pinger::lookUpHost(const QString& host) {
    PingLookup lookup;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_RAW;
    addrinfo* found = nullptr;
    const int error = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
    if (error != 0) {
        lookup.status = lookupFailure(error);
        return lookup;
    }
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET)
            continue;
        lookup.address = dotted(entry->ai_addr);
        break;
    }
    freeaddrinfo(found);
    lookup.status =
        lookup.address.isEmpty() ? PingLookup::Status::NoAddress : PingLookup::Status::Found;
    return lookup;
}

PingReply Pinger::echo(const QString& address, int timeoutMs) {
    if (m_kind == HandleKind::None) {
        PingReply reply;
        reply.status = PingReply::Status::NoHandle;
        reply.address = address;
        return reply;
    }
    if (m_kind == HandleKind::SystemPing) {
        const systemping::Outcome outcome = systemping::pingOnce(address, timeoutMs);
        return replyFor(address, outcome.ran, outcome.replied, outcome.roundTripMs,
                        outcome.timeToLive);
    }
    const icmpecho::EchoResult result = icmpecho::sendEcho(
        m_socket, m_kind == HandleKind::Raw, address, m_identifier, ++m_sequence, timeoutMs);
    return replyFor(address, result.sent, result.replied, result.roundTripMs, result.timeToLive);
}

PingReply Pinger::pingHost(const QString& host, int timeoutMs) {
    if (m_kind == HandleKind::None)
        return echo(host, timeoutMs);
    const PingLookup lookup = lookUpHost(host);
    if (lookup.status == PingLookup::Status::Found)
        return echo(lookup.address, timeoutMs);
    PingReply reply;
    reply.status = lookup.status == PingLookup::Status::NoHost ? PingReply::Status::NoHost
                                                               : PingReply::Status::NoAddress;
    return reply;
}
