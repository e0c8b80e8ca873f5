#include "engine/quibGraphics.hpp"

#include "engine/RecordingBackend.hpp"

#include <SDL.h>

namespace zm {

namespace {

OpenUrlResult openWithSystem(const std::string& url) {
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
    graphics->setUrlOpener([](const std::string&) { return OpenUrlResult{true, {}}; });
    return graphics;
}

void quibGraphics::setWindowShape(int width, int height) {
    if (!backend_->isFullScreen()) {
        backend_->setWindowSize(width, height);
    }
}

OpenUrlResult quibGraphics::openURL(const std::string& url) {
    openedUrls_.push_back(url);
    if (url.empty()) {
        return {false, "cannot open a web page: the address is empty"};
    }
    return urlOpener_(url);
}

} // namespace zm
