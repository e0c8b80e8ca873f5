/*
 * Performs a plain HTTP GET over a non-blocking TCP socket, with poll bounding each wait on the
 * peer. An exchange runs in a fixed order: connect, send the whole request, then read until the
 * server closes, since that close is what marks the end of a reply here. Each step reports failure
 * through the shared why string and stops the steps after it. The background fetch runs such an
 * exchange on a worker thread, gathers the blocks into one text, has the headers checked and cut
 * off, and hands the result to the caller through a promise.
 */
#include "engine/HttpFetch.hpp"

#include "engine/FileDescriptor.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zm {

namespace {

constexpr std::size_t kBlockSize = 1024;

/// Waits up to timeoutMs for events on fd: 1 when they came, 0 on timeout, -1 on error (errno set).
int waitFor(int fd, short events, long timeoutMs) {
    // poll leaves entry.events alone, so the same entry serves again after a signal interrupts the
    // wait. Each retry starts with the full timeout.
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, static_cast<int>(timeoutMs));
        if (ready >= 0 || errno != EINTR) {
            return ready;
        }
    }
}

/// The outcome of a connect that answered `started`: 0 once connected, else the error number.
int connectError(int fd, int started, long timeoutMs) {
    // Only EINPROGRESS means the connection is still being made; another error number is already
    // the final answer.
    if (started != EINPROGRESS) {
        return started;
    }
    const int ready = waitFor(fd, POLLOUT, timeoutMs);
    if (ready <= 0) {
        return ready == 0 ? ETIMEDOUT : errno;
    }
    // The socket turns writable when the connect fails as well as when it succeeds, so poll cannot
    // tell the two apart. SO_ERROR holds the real outcome, with 0 for connected.
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 ? error : errno;
}

/// The connected socket, or -1 with why set.
int connectTo(const FetchOptions& options, std::string& why) {
    addrinfo hints{};
    // Accepts both IPv4 and IPv6 addresses; the loop below tries them in the order the resolver
    // gives.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failed = ::getaddrinfo(options.host.c_str(), std::to_string(options.port).c_str(), &hints, &found);
        failed != 0) {
        why = std::string("cannot resolve the host: ") + ::gai_strerror(failed);
        return -1;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    // Stands only if the list is empty. Each failed address overwrites it, so the caller hears
    // about the last one tried.
    why = "no address to connect to";
    for (const addrinfo* at = found; at; at = at->ai_next) {
        const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        if (fd < 0) {
            why = std::strerror(errno);
            continue;
        }
        // Each address gets the full timeout: with 10 s and two silent addresses, the loop takes
        // about 20 s.
        const int error = ::connect(fd, at->ai_addr, at->ai_addrlen) == 0
                              ? 0
                              : connectError(fd, errno, timeoutMilliseconds(options.timeout));
        if (error == 0) {
            return fd;
        }
        why = error == ETIMEDOUT ? "no connection within the timeout" : std::strerror(error);
        ::close(fd);
    }
    return -1;
}

// Sends all of data, however many calls that takes. The timeout applies to each wait for room in
// the send buffer, not to the whole request.
bool sendAll(int fd, std::string_view data, long timeoutMs, std::string& why) {
    while (!data.empty()) {
        if (waitFor(fd, POLLOUT, timeoutMs) <= 0) {
            why = "the request could not be sent";
            return false;
        }
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            why = std::strerror(errno);
            return false;
        }
        // A partial send drops only the bytes that were taken. After EAGAIN or EINTR nothing is
        // dropped, and the loop waits and tries the same bytes again.
        data.remove_prefix(sent > 0 ? static_cast<std::size_t>(sent) : 0);
    }
    return true;
}

/// Prints each block until the peer closes (true) or the reply stalls or breaks (false, why set).
bool receiveAll(int fd, long timeoutMs, const BlockSink& out, std::string& why) {
    char block[kBlockSize];
    for (;;) {
        const int ready = waitFor(fd, POLLIN, timeoutMs);
        if (ready == 0) {
            why = "no reply within the timeout";
            return false;
        }
        // A failed poll is turned into a failed read, so both reach the errno check below. The
        // timeout restarts with every block, so a slow but steady reply is not cut off.
        const ssize_t got = ready < 0 ? -1 : ::recv(fd, block, sizeof block, 0);
        if (got == 0) {
            return true;
        }
        if (got > 0) {
            out(std::string_view(block, static_cast<std::size_t>(got)));
        } else if (errno != EAGAIN && errno != EINTR) {
            why = std::strerror(errno);
            return false;
        }
    }
}

} // namespace

// Rounds to the nearest millisecond: 1.5 gives 1500 and 0.0004 gives 0. Clamping at 0 matters
// because poll takes a negative timeout as "wait forever".
long timeoutMilliseconds(double seconds) {
    return std::lround(std::max(seconds, 0.0) * 1000.0);
}

// Read why only after a false result: connectTo fills it before trying the addresses, so it can
// hold text after a success too.
bool exchangeOverTcp(const FetchOptions& options, std::string_view request, const BlockSink& sink, std::string& why) {
    const FileDescriptor socket(connectTo(options, why));
    const long timeoutMs = timeoutMilliseconds(options.timeout);
    return socket.get() >= 0 && sendAll(socket.get(), request, timeoutMs, why) &&
           receiveAll(socket.get(), timeoutMs, sink, why);
}

std::string fetchFailure(const FetchOptions& options, const std::string& why) {
    return "fetch from " + options.host + ":" + std::to_string(options.port) + " failed: " + why;
}

HttpBody httpBodyOf(std::string_view reply) {
    const std::size_t headerEnd = reply.find("\r\n\r\n");
    if (headerEnd == std::string_view::npos) {
        return {.body = {}, .error = "the reply has no complete headers"};
    }
    // "HTTP/1.x NNN reason"
    const std::size_t space = reply.find(' ');
    // For "HTTP/1.0 200 OK" the first space is at 8, so the three characters from 9 are "200". A
    // space found only in the body, or none at all, gives an empty status, which is refused below.
    const std::string_view status = space < headerEnd ? reply.substr(space + 1, 3) : std::string_view();
    if (reply.rfind("HTTP/", 0) != 0 || status.size() != 3 || status[0] != '2') {
        const std::size_t lineEnd = reply.find("\r\n");
        return {.body = {}, .error = "the server answered " + std::string(reply.substr(0, lineEnd))};
    }
    // The 4 skips the blank-line separator itself. A reply that ends right there gives an empty
    // body and still counts as a success.
    return {.body = std::string(reply.substr(headerEnd + 4)), .error = {}};
}

std::shared_future<HttpBody> fetchInBackground(FetchOptions options, std::string path, std::size_t maxBytes) {
    // Shared with the worker, so the promise outlives this call. A future taken from a promise
    // does not wait in its destructor, unlike one from std::async, so the caller may drop it
    // freely.
    auto result = std::make_shared<std::promise<HttpBody>>();
    std::shared_future<HttpBody> reply = result->get_future().share();
    // Detached: quitting the game while a slow server keeps the worker waiting must not wait with it.
    std::thread([options = std::move(options), path = std::move(path), maxBytes, result] {
        const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + options.host + "\r\n\r\n";
        std::string text;
        bool tooLong = false;
        std::string why;
        const bool fetched = exchangeOverTcp(
            options, request,
            [&](std::string_view block) {
                // The limit counts headers and body together. Once exceeded, the flag stays set:
                // with a limit of 1500, two blocks of 1024 set it, and a later block of 100 is not
                // added although 1124 would fit. The remaining blocks are still read, but dropped.
                tooLong = tooLong || text.size() + block.size() > maxBytes;
                if (!tooLong) {
                    text += block;
                }
            },
            why);
        if (!fetched) {
            result->set_value({.body = {}, .error = fetchFailure(options, why)});
        } else if (tooLong) {
            result->set_value(
                {.body = {},
                 .error = fetchFailure(options, "the reply is longer than " + std::to_string(maxBytes) + " bytes")});
        } else {
            HttpBody body = httpBodyOf(text);
            if (!body.ok()) {
                body.error = fetchFailure(options, body.error);
            }
            result->set_value(std::move(body));
        }
    }).detach();
    return reply;
}

} // namespace zm
