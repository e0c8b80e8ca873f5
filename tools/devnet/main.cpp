// zm_devnet upload: posts the bundle's cute.png as the form field "image" to the URL in $ZELLMORVO_UPLOAD_URL.
// zm_devnet fetch HOST[:PORT]: prints HOST's robots.txt fetched over a raw HTTP/1.0 connection (port 80 unless
// given). zm_devnet name [COUNT]: prints COUNT made-up names, one unless given.

#include "devtools/NameGen.hpp"
#include "devtools/NetworkTests.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: zm_devnet upload | fetch HOST[:PORT] | name [COUNT]\n";

// The length is passed on its own because a string_view need not end in a zero byte. Flushing at
// once keeps the pieces in order with anything written to stderr, even when stdout is a pipe.
void print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// Accepts the text only if from_chars uses it up to its end: "12x" stops at the x, and "+5" or "
// 5" does not parse at all. A number too big for int comes back as an error, so it is refused like
// one outside min to max.
std::optional<int> wholeNumber(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::string bundleRoot() {
    const char* fromEnv = std::getenv("ZELLMORVO_BUNDLE");
    // An unset variable and one set to nothing both fall back to the built-in folder.
    std::string root = fromEnv && *fromEnv ? fromEnv : ZM_BUNDLE_DIR;
    return root.ends_with('/') ? root : root + "/";
}

int upload() {
    const char* endpoint = std::getenv(zm::kUploadEndpointVariable);
    auto done =
        zm::blockingCurl({.endpoint = endpoint ? endpoint : "", .imagePath = zm::uploadImagePath(bundleRoot())}, print);
    return done.get() ? 0 : 1;
}

// Exit codes separate the failures: 2 for a target that cannot be parsed, 1 when the load itself
// fails.
int fetch(std::string_view target) {
    const std::optional<zm::FetchOptions> options = zm::fetchTarget(target);
    if (!options) {
        std::fprintf(stderr, "zm_devnet fetch: '%.*s' has no port from 1 to 65535 after its colon\n",
                     static_cast<int>(target.size()), target.data());
        return 2;
    }
    if (!zm::loadSites(*options, print)) {
        return 1;
    }
    print("\n"); // the reply need not end its last line
    return 0;
}

int names(std::optional<std::string_view> countText) {
    // Without an argument the count is 1; a bad argument leaves it empty, which the next check
    // turns into exit code 2.
    const auto count = countText ? wholeNumber(*countText, 1, 10000) : 1;
    if (!count) {
        std::fprintf(stderr, "zm_devnet name: COUNT must be a whole number from 1 to 10000\n");
        return 2;
    }
    // Seeded once, outside the loop, so that the names continue one random sequence.
    std::mt19937_64 random{std::random_device{}()};
    for (int i = 0; i < *count; ++i) {
        print(zm::nameGen::getName(random) + "\n");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Each branch checks argc along with the word, so a known command with missing or extra
    // arguments also ends at the usage line.
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "upload" && argc == 2) {
        return upload();
    }
    if (command == "fetch" && argc == 3) {
        return fetch(argv[2]);
    }
    if (command == "name" && argc <= 3) {
        return names(argc == 3 ? std::optional<std::string_view>(argv[2]) : std::nullopt);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
