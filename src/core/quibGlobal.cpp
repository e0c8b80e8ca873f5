/*
 * Holds the frame clock and rebuilds the main camera with its screen rectangle.
 */
#include "core/quibGlobal.hpp"

#include "core/Runtime.hpp"
#include "engine/quibGraphics.hpp"

namespace zm {

quibGlobal::quibGlobal(double width, double height) {
    buildScreenInfo(width, height);
}

void quibGlobal::buildScreenInfo(double width, double height) {
    camera = std::make_shared<Camera>(0.0, 0.0, width, height);
    cameras = {camera};
    screen_rect = Rectangle(0.0, 0.0, width, height);
}

void quibGlobal::buildScreenInfo() {
    const quibGraphics& window = *rt().bg;
    buildScreenInfo(window.getWidth(), window.getHeight());
}

void quibGlobal::update(double t) {
    const double s = t / 1000.0;
    // last_t must still hold the previous time here: updates at 1000 and 1016 ms give 0.016.
    elapsed = s - last_t;
    last_t = s;
    // Iterates over a copy, so a camera update may replace cameras without invalidating the loop.
    const std::vector<std::shared_ptr<Camera>> current = cameras;
    for (const auto& cam : current) {
        cam->update();
    }
}

} // namespace zm
