/*
 * Two manual network checks that report their progress through a console callback. `blockingCurl`
 * posts an image as a form on a thread of its own and delivers the outcome through a future, while
 * `loadSites` sends a fixed request over plain TCP and returns on the calling thread.
 * `fetchTarget` turns typed text into the options for the second. Since the upload calls its
 * console callback from the worker thread, that callback must be fit for use there.
 */
#include "devtools/NetworkTests.hpp"

#include <curl/curl.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>

namespace zm {

namespace {

constexpr std::string_view kRobotsRequest = "GET /robots.txt HTTP/1.0\r\n\r\n";

// The reply body is not the test's business: without this sink curl would write it to stdout.
std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    // Claims all bytes as consumed; any other count makes curl abort the transfer with a write
    // error.
    return size * count;
}

// One deleter serves both handle types, with the overload chosen by the pointer.
struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

/// Why a finished transfer did not succeed, or empty when it did.
std::string uploadFailure(CURLcode code, long status) {
    if (code != CURLE_OK) {
        return curl_easy_strerror(code);
    }
    // Curl reports success for any completed exchange, even a 404, so the status needs its own
    // test. Redirects are not followed here, so a 302 counts as a failure as well.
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
    // Keeps uploads to a local server direct even when the environment sets a proxy.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L); // timeouts by signal are unsafe off the main thread
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds(options.connectTimeout));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discardBody);

    std::error_code ignored;
    // The overload with an error code does not throw, so a missing or unreachable path simply
    // gives false.
    if (!std::filesystem::is_regular_file(options.imagePath, ignored)) {
        return finishUpload(out, "cannot read " + options.imagePath);
    }
    // Declared after the handle and thus freed before it. The form must stay alive through the
    // transfer, because curl keeps only the pointer it is given below.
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
    // Stays 0 when no HTTP response arrived, for example after a refused connection, and the
    // status is then left out of the console line.
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    out(std::string("upload result: ") + curl_easy_strerror(code) +
        (status != 0 ? " (HTTP " + std::to_string(status) + ")" : "") + "\n");
    out("completed\n");
    return finishUpload(out, uploadFailure(code, status));
}

// Lets an early failure return the same kind of future as a real upload, so callers need no
// special case.
std::future<bool> readyResult(bool value) {
    std::promise<bool> result;
    result.set_value(value);
    return result.get_future();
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
    // The options and callback are moved into the task, so it does not depend on the caller's
    // variables. The future from `std::async` waits in its destructor: dropping it blocks until
    // the upload ends.
    return std::async(std::launch::async,
                      [options = std::move(options), out = std::move(out)] { return runUpload(options, out); });
}

std::optional<FetchOptions> fetchTarget(std::string_view target) {
    FetchOptions options{.host = std::string(target)};
    // Only a single colon separates a port. "host:8080" gives host and 8080, while "::1" has
    // several colons and is kept whole as a host with the default port.
    if (const auto colon = target.find(':'); colon != std::string_view::npos && target.rfind(':') == colon) {
        const std::string_view portText = target.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        // Parsing must use up the whole text: "80x" stops early and is refused, as are an empty
        // port, 0 and 65536.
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
    // `why` is filled in by the exchange and is read only after a failure.
    const bool fetched = exchangeOverTcp(options, kRobotsRequest, out, why);
    if (!fetched) {
        out(fetchFailure(options, why) + "\n");
    }
    return fetched;
}

} // namespace zm
