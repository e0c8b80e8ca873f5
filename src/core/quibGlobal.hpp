#pragma once

#include "core/Camera.hpp"
#include "core/Rectangle.hpp"

#include <memory>
#include <vector>

namespace zm {

/// The frame clock and the main camera, shared through rt().quibG.
class quibGlobal {
public:
    /// Seconds between the last two updates; 0 until the first. The step of movement, timers and tweens.
    double elapsed = 0.0;
    /// Engine time of the last update, in seconds; the clock of frame animations.
    double last_t = 0.0;
    /// The main camera: the whole window.
    std::shared_ptr<Camera> camera;
    /// Cameras that objects draw through unless they carry their own; the main camera alone.
    std::vector<std::shared_ptr<Camera>> cameras;
    /// The window's box at (0, 0).
    Rectangle screen_rect{0.0, 0.0, 0.0, 0.0};

    /// Builds the screen information for a window of width x height pixels.
    quibGlobal(double width, double height);

    /// A new main camera and screen rectangle of the window's size, and cameras reset to that camera
    /// alone. Whoever kept the old camera keeps one that is no longer drawn through.
    void buildScreenInfo(double width, double height);
    /// The same for the size of rt().bg's window.
    void buildScreenInfo();
    /// t: engine time in milliseconds. Sets elapsed and last_t, then updates each camera in order.
    void update(double t);
};

} // namespace zm
