/*
 * Asks the kernel for its IPv4 addresses and routes and turns the binary answers into plain lists.
 * Both readers build a small request, and dump() sends it on a socket of its own and calls back
 * once per answer message. The callback reads the fixed body first, filters on it, and then walks
 * the attributes behind it with attributesOf(). The callbacks run before dump() returns, so they
 * can fill the caller's local list by reference.
 */
#include "platform/netlinkroutes.h"

#include "platform/ipv4text.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <QByteArray>

#include <arpa/inet.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kAlign = 4;

// Rounds up to the next multiple of four, the padding netlink puts between its parts: 5 becomes 8,
// while 8 stays 8.
int aligned(int length) {
    return (length + kAlign - 1) & ~(kAlign - 1);
}

// Copies the bytes out instead of casting the pointer, because a struct inside a byte buffer need
// not be aligned for T.
template <typename T> T readAt(const QByteArray& bytes, int offset) {
    T value{};
    std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// One attribute (type and payload) of a netlink message.
struct Attribute {
    int type = 0;
    QByteArray payload;
};

QList<Attribute> attributesOf(const QByteArray& message, int offset) {
    QList<Attribute> attributes;
    while (offset + static_cast<int>(sizeof(rtattr)) <= message.size()) {
        const auto header = readAt<rtattr>(message, offset);
        // rta_len counts the attribute's own header. A smaller value, above all zero, would keep
        // the loop on the same spot, and one past the end would read beyond the message.
        if (header.rta_len < sizeof(rtattr) || offset + header.rta_len > message.size())
            break;
        const int payloadStart = offset + aligned(sizeof(rtattr));
        attributes.append(
            {header.rta_type, message.mid(payloadStart, header.rta_len - aligned(sizeof(rtattr)))});
        // The length leaves out the padding: an attribute of length 5 has one payload byte, and
        // the next one starts 8 bytes on.
        offset += aligned(header.rta_len);
    }
    return attributes;
}

QString ipv4Text(const QByteArray& payload) {
    if (payload.size() != 4)
        return {};
    quint32 networkOrder = 0;
    std::memcpy(&networkOrder, payload.constData(), 4);
    // The global function wants host byte order: the bytes 192, 168, 1, 10 become 0xC0A8010A. The
    // leading colons are needed, as this function hides the global one of the same name.
    return ::ipv4Text(ntohl(networkOrder));
}

quint32 u32Of(const QByteArray& payload) {
    return payload.size() == 4 ? readAt<quint32>(payload, 0) : 0;
}

// Sends one dump request and hands each answer message (header included) to `onMessage`.
bool dump(quint16 type, const void* request, int requestSize,
          const std::function<void(const QByteArray&)>& onMessage) {
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return false;
    QByteArray out(aligned(sizeof(nlmsghdr)) + requestSize, '\0');
    nlmsghdr header{};
    header.nlmsg_len = static_cast<quint32>(out.size());
    header.nlmsg_type = type;
    header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    header.nlmsg_seq = 1;
    std::memcpy(out.data(), &header, sizeof header);
    std::memcpy(out.data() + aligned(sizeof(nlmsghdr)), request, static_cast<size_t>(requestSize));
    if (send(fd, out.constData(), static_cast<size_t>(out.size()), 0) < 0) {
        close(fd);
        return false;
    }
    QByteArray buffer(64 * 1024, '\0');
    bool done = false;
    bool ok = true;
    // A dump may come in several datagrams, each with several messages, so reading goes on until
    // the kernel's closing message or an error.
    while (!done) {
        const ssize_t received = recv(fd, buffer.data(), static_cast<size_t>(buffer.size()), 0);
        if (received <= 0) {
            ok = false;
            break;
        }
        int offset = 0;
        while (offset + static_cast<int>(sizeof(nlmsghdr)) <= received) {
            const auto reply = readAt<nlmsghdr>(buffer, offset);
            if (reply.nlmsg_len < sizeof(nlmsghdr) || offset + reply.nlmsg_len > received)
                break;
            if (reply.nlmsg_type == NLMSG_DONE || reply.nlmsg_type == NLMSG_ERROR) {
                done = true;
                ok = reply.nlmsg_type == NLMSG_DONE;
                break;
            }
            onMessage(buffer.mid(offset, static_cast<int>(reply.nlmsg_len)));
            offset += aligned(static_cast<int>(reply.nlmsg_len));
        }
    }
    close(fd);
    return ok;
}

} // namespace

QList<KernelIpv4Address> readKernelIpv4Addresses() {
    QList<KernelIpv4Address> addresses;
    ifaddrmsg request{};
    request.ifa_family = AF_INET;
    const int bodyOffset = aligned(sizeof(nlmsghdr));
    dump(RTM_GETADDR, &request, sizeof request, [&](const QByteArray& message) {
        const auto info = readAt<ifaddrmsg>(message, bodyOffset);
        if (info.ifa_family != AF_INET)
            return;
        KernelIpv4Address entry;
        entry.interfaceIndex = static_cast<int>(info.ifa_index);
        quint32 flags = info.ifa_flags;
        QString local;
        QString peer;
        for (const Attribute& attribute :
             attributesOf(message, bodyOffset + aligned(sizeof(ifaddrmsg)))) {
            // On a point-to-point link IFA_ADDRESS is the far end and IFA_LOCAL our own, so the
            // local one wins whenever it is there. IFA_FLAGS holds the full 32 bits and replaces
            // the 8-bit field of the header.
            if (attribute.type == IFA_LOCAL)
                local = ipv4Text(attribute.payload);
            else if (attribute.type == IFA_ADDRESS)
                peer = ipv4Text(attribute.payload);
            else if (attribute.type == IFA_FLAGS)
                flags = u32Of(attribute.payload);
        }
        entry.address = local.isEmpty() ? peer : local;
        entry.permanent = (flags & IFA_F_PERMANENT) != 0;
        if (!entry.address.isEmpty())
            addresses.append(entry);
    });
    return addresses;
}

QList<KernelDefaultRoute> readKernelDefaultRoutes() {
    QList<KernelDefaultRoute> routes;
    rtmsg request{};
    request.rtm_family = AF_INET;
    const int bodyOffset = aligned(sizeof(nlmsghdr));
    dump(RTM_GETROUTE, &request, sizeof request, [&](const QByteArray& message) {
        const auto info = readAt<rtmsg>(message, bodyOffset);
        // A destination prefix of length 0 matches every address, which is what makes a route the
        // default one.
        if (info.rtm_family != AF_INET || info.rtm_dst_len != 0 || info.rtm_type != RTN_UNICAST)
            return;
        // The header field has only 8 bits; a larger table number comes in RTA_TABLE, which
        // overrides it.
        quint32 table = info.rtm_table;
        KernelDefaultRoute route;
        for (const Attribute& attribute :
             attributesOf(message, bodyOffset + aligned(sizeof(rtmsg)))) {
            if (attribute.type == RTA_GATEWAY)
                route.gateway = ipv4Text(attribute.payload);
            else if (attribute.type == RTA_OIF)
                route.interfaceIndex = static_cast<int>(u32Of(attribute.payload));
            else if (attribute.type == RTA_PRIORITY)
                route.metric = u32Of(attribute.payload);
            else if (attribute.type == RTA_TABLE)
                table = u32Of(attribute.payload);
        }
        if (table == RT_TABLE_MAIN && !route.gateway.isEmpty())
            routes.append(route);
    });
    // A route without a priority attribute keeps metric 0 and so comes first; equal metrics stay
    // in the kernel's order.
    std::stable_sort(routes.begin(), routes.end(),
                     [](const auto& a, const auto& b) { return a.metric < b.metric; });
    return routes;
}
