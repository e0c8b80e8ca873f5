#pragma once

// Two network checks a developer runs by hand; the game never calls them. blockingCurl posts the bundle's image
// as a form on a worker thread; loadSites fetches a host's robots.txt over a raw HTTP/1.0 connection.

#include "engine/HttpFetch.hpp"

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

/// Receives console text with its own line ends. The upload calls it from its worker thread, one call at a time.
using ConsoleOut = std::function<void(std::string_view text)>;

/// The environment variable that holds the upload endpoint, an http:// or https:// URL.
inline constexpr const char* kUploadEndpointVariable = "ZELLMORVO_UPLOAD_URL";

struct UploadOptions {
    /// Where the form is posted; only http and https are accepted.
    std::string endpoint;
    /// The file sent in the form's "image" field as image/png.
    std::string imagePath;
    /// Seconds to wait for the connection.
    double connectTimeout = 10.0;
};

/// The bundle's upload image: <bundleRoot>zellMorvo_/assets/cute.png (bundleRoot ends with '/').
std::string uploadImagePath(const std::string& bundleRoot);

/// Starts the upload on a worker thread and returns at once. The worker prints its steps, the transfer's result
/// and, once the transfer has ended, "completed upload: succeeded" or "completed upload: failed (why)". The
/// future tells whether the server took the form with a 2xx status; destroying it waits for the worker.
std::future<bool> blockingCurl(UploadOptions options, ConsoleOut out);

/// Reads "HOST" or "HOST:PORT" (port 1 to 65535; more than one colon makes an IPv6 address on port 80); nothing
/// when the port is not a number in range.
std::optional<FetchOptions> fetchTarget(std::string_view target);

/// Sends "GET /robots.txt HTTP/1.0" and prints the reply as it comes, in blocks of at most 1024 bytes, until the
/// server closes the connection: then true. A failure to connect, a broken connection or a silent server prints
/// one "fetch from HOST:PORT failed: ..." line and gives false. Blocks the calling thread.
bool loadSites(const FetchOptions& options, const ConsoleOut& out);

} // namespace zm
