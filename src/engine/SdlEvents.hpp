#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace zm {

class EngineCallbacks;

/// Turns SDL events into engine callbacks. Mouse buttons become pointer events with button index
/// SDL button - 1 (0 left); fingers become pointer events with a finger index (the lowest free one when the
/// finger goes down, kept until it comes up), their positions scaled to the window. SDL's mouse events
/// synthesised from touches are ignored, so a finger is never reported twice. A close request ends the run.
class SdlEventTranslator {
public:
    SdlEventTranslator(EngineCallbacks& callbacks, int windowWidth, int windowHeight);

    void handle(const SDL_Event& event);
    /// The window size used to place fingers; follows resize events.
    void setWindowSize(int width, int height) { width_ = width, height_ = height; }
    /// True once the window's close button (or SDL's quit event) was seen.
    bool quitRequested() const { return quit_; }

private:
    int fingerIndex(std::int64_t fingerId, bool allocate);
    void releaseFinger(std::int64_t fingerId);

    EngineCallbacks& callbacks_;
    std::vector<std::int64_t> fingers_; ///< slot i holds the id of finger index i, or -1 when free
    int width_;
    int height_;
    bool quit_ = false;
};

} // namespace zm
