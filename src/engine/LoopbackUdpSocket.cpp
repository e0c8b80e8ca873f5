#include "engine/LoopbackUdpSocket.hpp"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zm {

namespace {

// Larger than the biggest UDP payload IPv4 can carry (65507 bytes), so a datagram is never cut
// short.
constexpr std::size_t maxDatagram = 65536;

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Reads errno, so call it straight after the failing call, before anything else can change errno.
std::string failure(const char* what) {
    return std::string("loopback UDP socket: ") + what + ": " + std::strerror(errno);
}

} // namespace

bool isLoopbackSender(const sockaddr* from, unsigned length) {
    if (from == nullptr || length < sizeof(sockaddr_in) || from->sa_family != AF_INET) {
        return false;
    }
    sockaddr_in address{};
    std::memcpy(&address, from, sizeof address);
    return address.sin_addr.s_addr == htonl(INADDR_LOOPBACK);
}

LoopbackUdpSocket::LoopbackUdpSocket() : LoopbackUdpSocket(0) {}

LoopbackUdpSocket::LoopbackUdpSocket(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        error_ = failure("socket");
        return;
    }
    sockaddr_in address = loopback(port);
    socklen_t length = sizeof address;
    // getsockname overwrites address with the bound one. For port 0 this is the only way to learn
    // which port the system picked.
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The message is built before close, which could replace errno.
        error_ = failure(("bind to 127.0.0.1:" + std::to_string(port)).c_str());
        ::close(fd_);
        fd_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
}

LoopbackUdpSocket::~LoopbackUdpSocket() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The constructor has already bound without this option, so its own bind still fails on a port
// that is taken.
bool LoopbackUdpSocket::shareWithLaterBinder() {
    const int on = 1;
    if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        error_ = failure("share the port");
        return false;
    }
    return true;
}

bool LoopbackUdpSocket::connectTo(std::uint16_t port) {
    if (fd_ < 0) {
        return false;
    }
    const sockaddr_in address = loopback(port);
    // On a UDP socket connect exchanges no packets; it only fixes the peer, so success does not
    // show that anyone is listening.
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error_ = failure("connect");
        return false;
    }
    return true;
}

bool LoopbackUdpSocket::sendTo(std::uint16_t port, std::string_view data) {
    if (fd_ < 0) {
        return false;
    }
    const sockaddr_in address = loopback(port);
    // True means the system took the whole datagram, not that it arrived. Empty data counts as
    // sent, since 0 equals 0.
    return ::sendto(fd_, data.data(), data.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
                    sizeof address) == static_cast<ssize_t>(data.size());
}

std::optional<LoopbackUdpSocket::Datagram> LoopbackUdpSocket::receive() {
    if (fd_ < 0) {
        return std::nullopt;
    }
    // Allocates on the first call only; later calls find the buffer at this size already.
    buffer_.resize(maxDatagram);
    for (;;) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t size =
            ::recvfrom(fd_, buffer_.data(), buffer_.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0) {
            // An earlier send found no listener: the error is reported once, data may still be waiting.
            if (errno == ECONNREFUSED) {
                continue;
            }
            // Covers both an empty queue and a real error; the caller cannot tell them apart.
            return std::nullopt;
        }
        // A datagram from another sender is dropped and the loop reads the next. One of zero
        // length is still returned, with empty data.
        if (isLoopbackSender(reinterpret_cast<const sockaddr*>(&from), length)) {
            return Datagram{std::string(buffer_.data(), static_cast<std::size_t>(size)), ntohs(from.sin_port)};
        }
    }
}

} // namespace zm
