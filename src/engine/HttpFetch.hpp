#pragma once

// A plain HTTP/1.0 exchange over a TCP socket of our own, for the developer's network checks and the tuning
// download; nothing in the game's flow uses it.

#include <functional>
#include <future>
#include <string>
#include <string_view>

namespace zm {

struct FetchOptions {
    std::string host;
    int port = 80;
    /// Seconds allowed for the connection, and again for each wait on the reply.
    double timeout = 10.0;
};

/// Receives each block of a reply as it arrives, at most 1024 bytes a call.
using BlockSink = std::function<void(std::string_view block)>;

/// Seconds as whole milliseconds, never below 0.
long timeoutMilliseconds(double seconds);

/// Sends request over a new connection to the host and hands every block of the reply to sink until the server
/// closes: then true. A failure to connect, a broken connection or a silent server gives false with why set.
/// Blocks the calling thread.
bool exchangeOverTcp(const FetchOptions& options, std::string_view request, const BlockSink& sink, std::string& why);

/// "fetch from HOST:PORT failed: " and why.
std::string fetchFailure(const FetchOptions& options, const std::string& why);

/// A whole reply to a GET: the body after the headers of a 2xx answer, or why there is none.
struct HttpBody {
    std::string body;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// The body of a complete HTTP reply, or an error naming a reply without headers or with a status other than 2xx.
HttpBody httpBodyOf(std::string_view reply);

/// Sends "GET <path> HTTP/1.0" with a Host line on a worker thread and returns at once; the future gives the body
/// of a 2xx reply of at most maxBytes, or why the fetch failed. Neither the worker nor a dropped future ever
/// waits on the caller's thread.
std::shared_future<HttpBody> fetchInBackground(FetchOptions options, std::string path, std::size_t maxBytes);

} // namespace zm
