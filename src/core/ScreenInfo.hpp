#pragma once

#include "core/Runtime.hpp"

namespace zm {

/// Screen metrics for a window of the given size in pixels: r_scale = width / 320 (not rounded),
/// "_ipad" above 640 pixels of width, letterboxWidth = height * 320 / 480, retina always on.
ScreenMetrics screenMetricsFor(double width, double height);

} // namespace zm
