#pragma once

// A tiny HTTP server on 127.0.0.1 for tests of the game's own HTTP clients; never an outside host.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zm::test {

/// A listening TCP socket on 127.0.0.1, on a port the system picks.
class LocalListener {
public:
    LocalListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool bound = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           ::listen(fd_, 4) == 0 &&
                           ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        EXPECT_TRUE(bound) << "cannot listen on 127.0.0.1";
        port_ = ntohs(address.sin_port);
    }
    ~LocalListener() { close(); }
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;

    int fd() const { return fd_; }
    int port() const { return port_; }
    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

/// A tiny HTTP server on its own thread: takes one connection, reads one request (answering an Expect with
/// "100 Continue"), sends `reply` and closes. Gives up after ten seconds without a client.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string reply) : reply_(std::move(reply)), thread_([this] { serve(); }) {}
    ~LocalHttpServer() { thread_.join(); }

    int port() const { return listener_.port(); }
    /// The request as it arrived; complete once the client has any of the reply.
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    void serve() {
        pollfd waiting{listener_.fd(), POLLIN, 0};
        if (::poll(&waiting, 1, 10000) != 1) {
            return;
        }
        const int client = ::accept(listener_.fd(), nullptr, nullptr);
        if (client < 0) {
            return;
        }
        {
            // Kept before the reply goes out: the client may look at it as soon as the reply is in.
            std::string received = readRequest(client);
            std::lock_guard lock(mutex_);
            request_ = std::move(received);
        }
        ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    static std::string readRequest(int client) {
        std::string received;
        std::size_t headerEnd = std::string::npos;
        std::size_t wanted = std::string::npos;
        char block[4096];
        while (wanted == std::string::npos || received.size() < wanted) {
            pollfd readable{client, POLLIN, 0};
            const ssize_t got = ::poll(&readable, 1, 10000) == 1 ? ::recv(client, block, sizeof block, 0) : -1;
            if (got <= 0) {
                break;
            }
            received.append(block, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos) {
                wanted = headerEnd + 4 + contentLength(received.substr(0, headerEnd));
                if (received.find("Expect: 100-continue") < headerEnd) {
                    constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
                    ::send(client, goOn.data(), goOn.size(), MSG_NOSIGNAL);
                }
            }
        }
        return received;
    }

    static std::size_t contentLength(const std::string& headers) {
        const auto at = headers.find("Content-Length: ");
        return at == std::string::npos ? 0 : std::stoul(headers.substr(at + 16));
    }

    LocalListener listener_;
    std::string reply_;
    std::mutex mutex_;
    std::string request_;
    std::thread thread_;
};

/// A plain-text HTTP/1.0 reply with that status line ("200 OK") and body.
inline std::string httpReply(const std::string& status, const std::string& body) {
    return "HTTP/1.0 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace zm::test
