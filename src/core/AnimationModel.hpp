#pragma once

#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zm {

/// Options of an AnimationModel.
struct AnimationOptions {
    double rate = 120.0; ///< milliseconds per frame
    bool loop = true;
    /// Called on every query past the end of a non-looping animation; may replace itself or the animation.
    std::function<void()> endCallback = nullptr;
};

/// Picks the current frame of a frame list from the frame clock (`last_t` of rt().quibG). Frame is an atlas
/// sprite, a loaded quad group or a frame name; an empty list yields a default-constructed Frame.
template <class Frame> class AnimationModel {
public:
    std::vector<Frame> frames;
    double rate;
    bool loop;
    std::function<void()> endCallback;
    /// Clock value in seconds at which the animation started; unset until first use.
    std::optional<double> startTime;

    explicit AnimationModel(std::vector<Frame> frames, AnimationOptions options = {})
        : frames(std::move(frames)), rate(options.rate), loop(options.loop),
          endCallback(std::move(options.endCallback)) {}

    /// Restarts at the first frame.
    void startAnimation() { startTime = rt().quibG->last_t; }

    /// The current frame. A looping animation restarts at the first query after its end (the time beyond
    /// the end is dropped); a non-looping one calls endCallback and holds its last frame.
    Frame getSprite() {
        if (frames.empty()) {
            return Frame{};
        }
        if (!startTime) {
            startAnimation();
        }
        // Counted in doubles: a zero rate or a clock set back must not index outside the list.
        const double k = std::floor((rt().quibG->last_t - *startTime) * 1000.0 / rate) + 1.0;
        if (k <= static_cast<double>(frames.size())) {
            return frames[k >= 1.0 ? static_cast<std::size_t>(k) - 1 : 0];
        }
        if (loop) {
            startAnimation();
            return frames.front();
        }
        if (endCallback) {
            std::function<void()> callback = endCallback;
            callback();
        }
        return frames.back();
    }
};

} // namespace zm
