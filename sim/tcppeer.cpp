#include "sim/tcppeer.h"

// The other end's counters come from the kernel's socket diagnostics (what `ss -i` reads);
// they need no privilege for a connection on this machine.
#ifdef Q_OS_LINUX
#include <cstddef>
#include <cstring>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
namespace {

// The kernel's numbers of the TCP states (its net/tcp_states.h; the C library's names clash with
// the kernel's tcp_info).
constexpr unsigned char kStateClose = 7;
constexpr unsigned char kStateListen = 10;

// The counters both ends keep; older kernels leave them out (then nothing is known).
constexpr size_t kCountersEnd = offsetof(tcp_info, tcpi_bytes_retrans) + sizeof(__u64);

struct Counters {
    qint64 sent = 0;     // data bytes sent once (retransmissions not counted again)
    qint64 received = 0; // bytes that reached the receive queue in order (a FIN counts one)
    qint64 heldBack = 0; // written, not yet sent
};

Counters countersOf(const tcp_info& info) {
    Counters counters;
    counters.sent = static_cast<qint64>(info.tcpi_bytes_sent - info.tcpi_bytes_retrans);
    counters.received = static_cast<qint64>(info.tcpi_bytes_received);
    counters.heldBack = static_cast<qint64>(info.tcpi_notsent_bytes);
    return counters;
}

bool ownCounters(int fd, Counters* counters) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || length < kCountersEnd)
        return false;
    *counters = countersOf(info);
    return true;
}

// An IPv4 address as the IPv4-mapped IPv6 address of a dual-stack socket, or as it is.
bool ipv4Of(const sockaddr_in6& address, __be32* ipv4) {
    if (!IN6_IS_ADDR_V4MAPPED(&address.sin6_addr))
        return false;
    std::memcpy(ipv4, &address.sin6_addr.s6_addr[12], sizeof *ipv4);
    return true;
}

// The socket diagnostics' name of the other end: its address and port first, ours second.
bool peerIdOf(int fd, inet_diag_req_v2* request) {
    sockaddr_storage own{};
    sockaddr_storage peer{};
    socklen_t ownLength = sizeof own;
    socklen_t peerLength = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
        return false;
    inet_diag_sockid& id = request->id;
    if (own.ss_family == AF_INET) {
        const auto& o = reinterpret_cast<const sockaddr_in&>(own);
        const auto& p = reinterpret_cast<const sockaddr_in&>(peer);
        request->sdiag_family = AF_INET;
        id.idiag_src[0] = p.sin_addr.s_addr;
        id.idiag_dst[0] = o.sin_addr.s_addr;
        id.idiag_sport = p.sin_port;
        id.idiag_dport = o.sin_port;
        return true;
    }
    if (own.ss_family != AF_INET6)
        return false;
    const auto& o = reinterpret_cast<const sockaddr_in6&>(own);
    const auto& p = reinterpret_cast<const sockaddr_in6&>(peer);
    id.idiag_sport = p.sin6_port;
    id.idiag_dport = o.sin6_port;
    // A client of a dual-stack listener has an IPv4 socket of its own.
    if (ipv4Of(p, &id.idiag_src[0]) && ipv4Of(o, &id.idiag_dst[0])) {
        request->sdiag_family = AF_INET;
        return true;
    }
    request->sdiag_family = AF_INET6;
    std::memcpy(id.idiag_src, &p.sin6_addr, sizeof p.sin6_addr);
    std::memcpy(id.idiag_dst, &o.sin6_addr, sizeof o.sin6_addr);
    return true;
}

// Netlink's four-byte alignment of messages and their attributes.
constexpr size_t aligned(size_t length) {
    return (length + 3U) & ~size_t{3U};
}

bool counterOfReply(const char* reply, size_t length, Counters* counters) {
    nlmsghdr header{};
    if (length < sizeof header)
        return false;
    std::memcpy(&header, reply, sizeof header);
    const size_t messageAt = aligned(sizeof header);
    if (header.nlmsg_type != SOCK_DIAG_BY_FAMILY || header.nlmsg_len > length ||
        header.nlmsg_len < messageAt + sizeof(inet_diag_msg))
        return false;
    inet_diag_msg message{};
    std::memcpy(&message, reply + messageAt, sizeof message);
    // A listener or a closed end receives nothing more.
    if (message.idiag_state == kStateListen || message.idiag_state == kStateClose)
        return false;
    for (size_t at = messageAt + aligned(sizeof message);
         at + sizeof(rtattr) <= header.nlmsg_len;) {
        rtattr attribute{};
        std::memcpy(&attribute, reply + at, sizeof attribute);
        if (attribute.rta_len < sizeof attribute || at + attribute.rta_len > header.nlmsg_len)
            return false;
        const size_t payload = attribute.rta_len - aligned(sizeof attribute);
        if (attribute.rta_type == INET_DIAG_INFO && payload >= kCountersEnd) {
            tcp_info info{};
            std::memcpy(&info, reply + at + aligned(sizeof attribute), qMin(payload, sizeof info));
            *counters = countersOf(info);
            return true;
        }
        at += aligned(attribute.rta_len);
    }
    return false;
}

bool peerCounters(int fd, Counters* counters) {
    struct {
        nlmsghdr header;
        inet_diag_req_v2 diag;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.diag.sdiag_protocol = IPPROTO_TCP;
    request.diag.idiag_ext = 1 << (INET_DIAG_INFO - 1);
    request.diag.idiag_states = ~0U;
    request.diag.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.diag.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (!peerIdOf(fd, &request.diag))
        return false;
    const int diag = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (diag < 0)
        return false;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    char reply[8192];
    ssize_t length = -1;
    if (::sendto(diag, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel),
                 sizeof kernel) == static_cast<ssize_t>(sizeof request))
        length = ::recv(diag, reply, sizeof reply, 0);
    ::close(diag);
    return length > 0 && counterOfReply(reply, static_cast<size_t>(length), counters);
}

qint64 gapBetween(qint64 sent, qint64 received) {
    return qMax<qint64>(0, sent - received);
}

} // namespace
#endif

// The bytes go on moving while they are counted, from one count to the next: each count is
// taken before the one its bytes move on to (what this end sent before what reached the other
// end; what the other end sent before what reached this end, and that before what waits unread
// here), so a byte on its way is seen in one of them. Only this end's own thread reads it.
TcpPeerGap tcpPeerGap(qintptr socketDescriptor) {
    TcpPeerGap gap;
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(socketDescriptor);
    if (fd < 0)
        return gap;
    Counters sentHere;
    Counters peer;
    Counters reachedHere;
    const bool counted =
        ownCounters(fd, &sentHere) && peerCounters(fd, &peer) && ownCounters(fd, &reachedHere);
    int unread = 0;
    if (::ioctl(fd, SIOCINQ, &unread) != 0)
        return gap;
    gap.unread = unread;
    if (!counted)
        return gap;
    gap.known = true;
    gap.toPeer = gapBetween(sentHere.sent, peer.received);
    gap.fromPeer = gapBetween(peer.sent, reachedHere.received) + peer.heldBack;
#else
    Q_UNUSED(socketDescriptor);
#endif
    return gap;
}
