#include "platform/icmpsocket.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace icmpecho {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDataBytes = 32;
constexpr int kTimeToLive = 64;
constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kReceiveBytes = 1500;

struct Packet {
    std::array<unsigned char, kHeaderBytes + kDataBytes> bytes{};
};

std::uint16_t checksum(const unsigned char* data, std::size_t size) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<std::uint32_t>((data[i] << 8) | data[i + 1]);
    if (size % 2 != 0)
        sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while ((sum >> 16) != 0)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

void putWord(unsigned char* at, std::uint16_t value) {
    at[0] = static_cast<unsigned char>(value >> 8);
    at[1] = static_cast<unsigned char>(value & 0xFF);
}

std::uint16_t wordAt(const unsigned char* at) {
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

Packet echoRequest(std::uint16_t identifier, std::uint16_t sequence) {
    Packet packet;
    packet.bytes[0] = ICMP_ECHO;
    putWord(&packet.bytes[4], identifier);
    putWord(&packet.bytes[6], sequence);
    // The data pattern that ping tools of every system send: the alphabet, repeated.
    for (int i = 0; i < kDataBytes; ++i)
        packet.bytes[kHeaderBytes + static_cast<std::size_t>(i)] =
            static_cast<unsigned char>('a' + i % 23);
    putWord(&packet.bytes[2], checksum(packet.bytes.data(), packet.bytes.size()));
    return packet;
}

bool sendRequest(int socket, const in_addr& target, const Packet& packet) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    const ssize_t sent = sendto(socket, packet.bytes.data(), packet.bytes.size(), 0,
                                reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<ssize_t>(packet.bytes.size());
}

int remainingMs(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

int ttlFromControl(msghdr& message) {
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) {
            int ttl = 0;
            std::memcpy(&ttl, CMSG_DATA(c), sizeof ttl);
            return ttl;
        }
    }
    return 0;
}

struct Received {
    bool matches = false;
    int timeToLive = 0;
};

// A datagram socket hands over the ICMP message alone (the kernel keeps the identifier), a raw
// socket the whole IP packet, our own request on loopback included.
Received parseReply(const unsigned char* data, std::size_t size, bool raw, int controlTtl,
                    std::uint16_t identifier, std::uint16_t sequence) {
    Received received;
    std::size_t offset = 0;
    received.timeToLive = controlTtl;
    if (raw) {
        if (size < 20)
            return received;
        offset = static_cast<std::size_t>(data[0] & 0x0F) * 4;
        received.timeToLive = data[8];
    }
    if (size < offset + kHeaderBytes || data[offset] != ICMP_ECHOREPLY)
        return received;
    if (wordAt(&data[offset + 6]) != sequence)
        return received;
    received.matches = !raw || wordAt(&data[offset + 4]) == identifier;
    return received;
}

Received receiveOne(int socket, bool raw, std::uint16_t identifier, std::uint16_t sequence) {
    std::array<unsigned char, kReceiveBytes> buffer{};
    alignas(cmsghdr) std::array<char, 128> control{};
    iovec part{buffer.data(), buffer.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    const ssize_t size = recvmsg(socket, &message, MSG_DONTWAIT);
    if (size <= 0)
        return {};
    return parseReply(buffer.data(), static_cast<std::size_t>(size), raw, ttlFromControl(message),
                      identifier, sequence);
}

} // namespace

int openSocket(bool raw) {
    const int socket =
        ::socket(AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket < 0)
        return -1;
    const int ttl = kTimeToLive;
    const int on = 1;
    setsockopt(socket, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    if (!raw)
        setsockopt(socket, IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
    return socket;
}

void closeSocket(int socket) {
    if (socket >= 0)
        ::close(socket);
}

EchoResult sendEcho(int socket, bool raw, const QString& address, std::uint16_t identifier,
                    std::uint16_t sequence, int timeoutMs) {
    EchoResult result;
    in_addr target{};
    if (inet_pton(AF_INET, address.toLatin1().constData(), &target) != 1)
        return result;
    const Clock::time_point start = Clock::now();
    if (!sendRequest(socket, target, echoRequest(identifier, sequence)))
        return result;
    result.sent = true;
    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd waiting{socket, POLLIN, 0};
        const int ready = poll(&waiting, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return result;
        const Received received = receiveOne(socket, raw, identifier, sequence);
        if (!received.matches) {
            if (Clock::now() >= deadline)
                return result;
            continue;
        }
        result.replied = true;
        result.timeToLive = received.timeToLive;
        result.roundTripMs = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
        return result;
    }
}

} // namespace icmpecho
