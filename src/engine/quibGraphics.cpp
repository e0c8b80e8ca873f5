/*
 * Joins a drawing backend, a clock and a replaceable function for opening web pages. A normal
 * context opens pages through SDL, after checking on Linux that the helper program exists; a
 * headless one swaps in a function that reports success and opens nothing. openURL records the
 * request, then passes a non-empty address to whichever function is set.
 */
#include "engine/quibGraphics.hpp"

#include "engine/RecordingBackend.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace zm {

namespace {

#if defined(__linux__)
// Whether an executable of that name lies on PATH.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    // An unset PATH gives a null pointer, which must not reach string_view; the empty text skips
    // the loop.
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        // An empty entry stands for the current directory: "/usr/bin::/opt" tries /usr/bin, then
        // ".", then /opt.
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}
#endif

OpenUrlResult openWithSystem(const std::string& url) {
#if defined(__linux__)
    // SDL hands the page to xdg-open from a detached child and reports success even when there is none.
    if (!onPath("xdg-open")) {
        return {false, "cannot open " + url + ": xdg-open is not installed"};
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        return {false, "cannot open " + url + ": " + SDL_GetError()};
    }
    return {true, {}};
}

} // namespace

quibGraphics::quibGraphics(std::unique_ptr<DrawBackend> backend, std::unique_ptr<FrameClock> clock)
    : backend_(std::move(backend)), clock_(std::move(clock)), urlOpener_(openWithSystem) {}

std::unique_ptr<quibGraphics> quibGraphics::headless(int width, int height) {
    auto graphics = std::make_unique<quibGraphics>(std::make_unique<RecordingBackend>(width, height),
                                                   std::make_unique<FixedStepClock>());
    // The constructor has installed the system opener, so it must be replaced before the context
    // is handed out.
    graphics->setUrlOpener([](const std::string&) { return OpenUrlResult{true, {}}; });
    return graphics;
}

void quibGraphics::setWindowShape(int width, int height) {
    if (!backend_->isFullScreen()) {
        backend_->setWindowSize(width, height);
    }
}

OpenUrlResult quibGraphics::openURL(const std::string& url) {
    // Recorded before the check, so an empty address is listed too, although it fails.
    openedUrls_.push_back(url);
    if (url.empty()) {
        return {false, "cannot open a web page: the address is empty"};
    }
    return urlOpener_(url);
}

} // namespace zm
