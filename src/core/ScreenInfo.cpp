/*
 * Derives the screen metrics from the window's size and refreshes what depends on them.
 */
#include "core/ScreenInfo.hpp"

#include "core/Camera.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibGraphics.hpp"

#include <algorithm>

namespace zm {

ScreenMetrics screenMetricsFor(double width, double height) {
    ScreenMetrics m;
    m.r_scale = width / 320.0;
    m.ipad = width > 640.0 ? "_ipad" : "";
    m.letterboxWidth = height * 320.0 / 480.0;
    m.retina = true;
    return m;
}

void buildScreenInfo(Runtime& rt) {
    rt.screen = screenMetricsFor(rt.bg->getWidth(), rt.bg->getHeight());
    rt.currentBg.clear(); // the backdrop's layers were made for the old size
    if (rt.quibG) {
        rt.quibG->buildScreenInfo(rt.bg->getWidth(), rt.bg->getHeight());
    }
}

double barScale() {
    // With the camera at window size, 960 x 480 gives r_scale 3 but 480 / 240 = 2, so 2 is used;
    // at 640 x 480 both give 2.
    return std::min(rt().screen.r_scale, rt().quibG->camera->h / kDesignHeight);
}

} // namespace zm
