#include "devtools/NetworkTests.hpp"

#include <curl/curl.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zm {

namespace {

constexpr std::string_view kRobotsRequest = "GET /robots.txt HTTP/1.0\r\n\r\n";
constexpr std::size_t kBlockSize = 1024;

long milliseconds(double seconds) {
    return std::lround(std::max(seconds, 0.0) * 1000.0);
}

// The reply body is not the test's business: without this sink curl would write it to stdout.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

/// Why a finished transfer did not succeed, or empty when it did.
std::string uploadFailure(CURLcode code, long status) {
    if (code != CURLE_OK) {
        return curl_easy_strerror(code);
    }
    if (status < 200 || status >= 300) {
        return "HTTP " + std::to_string(status);
    }
    return {};
}

bool finishUpload(const ConsoleOut& out, const std::string& failure) {
    out(failure.empty() ? "completed upload: succeeded\n" : "completed upload: failed (" + failure + ")\n");
    return failure.empty();
}

bool runUpload(const UploadOptions& options, const ConsoleOut& out) {
    out("inside thread\n");
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return finishUpload(out, "the HTTP client could not start");
    }
    out("starting upload!\n");
    curl_easy_setopt(curl.get(), CURLOPT_URL, options.endpoint.c_str());
    // A mistyped setting must not turn the upload into a file read or some other protocol's request.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L); // timeouts by signal are unsafe off the main thread
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options.connectTimeout));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardBody);

    std::error_code ignored;
    if (!std::filesystem::is_regular_file(options.imagePath, ignored)) {
        return finishUpload(out, "cannot read " + options.imagePath);
    }
    const std::unique_ptr<curl_mime, CurlDeleter> form(curl_mime_init(curl.get()));
    curl_mimepart* image = curl_mime_addpart(form.get());
    if (!image || curl_mime_name(image, "image") != CURLE_OK ||
        curl_mime_filedata(image, options.imagePath.c_str()) != CURLE_OK ||
        curl_mime_type(image, "image/png") != CURLE_OK) {
        return finishUpload(out, "could not build the form");
    }
    out("inside thread\n");
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    const CURLcode code = curl_easy_perform(curl.get());
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    out(std::string("upload result: ") + curl_easy_strerror(code) +
        (status != 0 ? " (HTTP " + std::to_string(status) + ")" : "") + "\n");
    out("completed\n");
    return finishUpload(out, uploadFailure(code, status));
}

std::future<bool> readyResult(bool value) {
    std::promise<bool> result;
    result.set_value(value);
    return result.get_future();
}

/// Closes the socket when it goes.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

/// Waits up to timeoutMs for events on fd: 1 when they came, 0 on timeout, -1 on error (errno set).
int waitFor(int fd, short events, long timeoutMs) {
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
    if (started != EINPROGRESS) {
        return started;
    }
    const int ready = waitFor(fd, POLLOUT, timeoutMs);
    if (ready <= 0) {
        return ready == 0 ? ETIMEDOUT : errno;
    }
    int error = 0;
    socklen_t length = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 ? error : errno;
}

/// The connected socket, or -1 with why set.
int connectTo(const FetchOptions& options, std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int failed = ::getaddrinfo(options.host.c_str(), std::to_string(options.port).c_str(), &hints, &found);
        failed != 0) {
        why = std::string("cannot resolve the host: ") + ::gai_strerror(failed);
        return -1;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    why = "no address to connect to";
    for (const addrinfo* at = found; at; at = at->ai_next) {
        const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
        if (fd < 0) {
            why = std::strerror(errno);
            continue;
        }
        const int error = ::connect(fd, at->ai_addr, at->ai_addrlen) == 0
                              ? 0
                              : connectError(fd, errno, milliseconds(options.timeout));
        if (error == 0) {
            return fd;
        }
        why = error == ETIMEDOUT ? "no connection within the timeout" : std::strerror(error);
        ::close(fd);
    }
    return -1;
}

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
        data.remove_prefix(sent > 0 ? static_cast<std::size_t>(sent) : 0);
    }
    return true;
}

/// Prints each block until the peer closes (true) or the reply stalls or breaks (false, why set).
bool receiveAll(int fd, long timeoutMs, const ConsoleOut& out, std::string& why) {
    char block[kBlockSize];
    for (;;) {
        const int ready = waitFor(fd, POLLIN, timeoutMs);
        if (ready == 0) {
            why = "no reply within the timeout";
            return false;
        }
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

std::string uploadImagePath(const std::string& bundleRoot) {
    return bundleRoot + "zellMorvo_/assets/cute.png";
}

std::future<bool> blockingCurl(UploadOptions options, ConsoleOut out) {
    if (options.endpoint.empty()) {
        out(std::string("completed upload: failed (no upload endpoint: set ") + kUploadEndpointVariable + ")\n");
        return readyResult(false);
    }
    // Once, on the calling thread: curl's global set-up is not safe to race.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return std::async(std::launch::async,
                      [options = std::move(options), out = std::move(out)] { return runUpload(options, out); });
}

std::optional<FetchOptions> fetchTarget(std::string_view target) {
    FetchOptions options{.host = std::string(target)};
    if (const auto colon = target.find(':'); colon != std::string_view::npos && target.rfind(':') == colon) {
        const std::string_view portText = target.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (error != std::errc{} || end != portText.data() + portText.size() || port < 1 || port > 65535) {
            return std::nullopt;
        }
        options.host = std::string(target.substr(0, colon));
        options.port = port;
    }
    return options;
}

bool loadSites(const FetchOptions& options, const ConsoleOut& out) {
    std::string why;
    const Socket socket(connectTo(options, why));
    const long timeoutMs = milliseconds(options.timeout);
    const bool fetched = socket.fd() >= 0 && sendAll(socket.fd(), kRobotsRequest, timeoutMs, why) &&
                         receiveAll(socket.fd(), timeoutMs, out, why);
    if (!fetched) {
        out("fetch from " + options.host + ":" + std::to_string(options.port) + " failed: " + why + "\n");
    }
    return fetched;
}

} // namespace zm
