#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

namespace zm {

/// True only for an IPv4 sender at 127.0.0.1: what the game's sockets accept datagrams from.
bool isLoopbackSender(const sockaddr* from, unsigned length);

/// A non-blocking UDP socket bound to 127.0.0.1 on a port the system picks, so that parallel runs never
/// collide and nothing outside this machine can reach it. Close-on-exec, so child processes do not keep it.
class LoopbackUdpSocket {
public:
    struct Datagram {
        std::string data;
        std::uint16_t fromPort = 0;
    };

    /// Opens and binds the socket; on failure isOpen() is false and error() says what failed.
    LoopbackUdpSocket();
    /// Binds 127.0.0.1:`port` (0: the system picks one).
    explicit LoopbackUdpSocket(std::uint16_t port);
    ~LoopbackUdpSocket();
    LoopbackUdpSocket(const LoopbackUdpSocket&) = delete;
    LoopbackUdpSocket& operator=(const LoopbackUdpSocket&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    /// The bound port (host order); 0 when the socket is not open.
    std::uint16_t port() const { return port_; }

    /// Lets a program that asks to share ports (SO_REUSEADDR) bind this socket's port as well; everyone
    /// else, and the system when it picks a port, still finds it taken. So a port can be held for a child
    /// that binds it later; once the child has bound it, datagrams to the port reach the child.
    bool shareWithLaterBinder();
    /// From now on hear only 127.0.0.1:`port`; the system then drops datagrams from anyone else.
    bool connectTo(std::uint16_t port);
    /// Sends one datagram to 127.0.0.1:`port`, whether or not the socket is connected (never blocks).
    bool sendTo(std::uint16_t port, std::string_view data);
    /// The next waiting datagram from 127.0.0.1, or nothing when none is waiting (never blocks).
    std::optional<Datagram> receive();

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::string error_;
    std::vector<char> buffer_;
};

} // namespace zm
