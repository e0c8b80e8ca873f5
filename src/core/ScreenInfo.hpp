#pragma once

#include "core/Runtime.hpp"

namespace zm {

/// Screen metrics for a window of the given size in pixels: r_scale = width / 320 (not rounded),
/// "_ipad" above 640 pixels of width, letterboxWidth = height * 320 / 480, retina always on.
ScreenMetrics screenMetricsFor(double width, double height);

/// Takes the screen metrics again from rt.bg's window, blanks the cached backdrop (made for the old size) and
/// gives rt.quibG, when there is one, a fresh main camera of the window's size.
void buildScreenInfo(Runtime& rt);

/// Design units down a 4:3 screen (320 across).
inline constexpr double kDesignHeight = 240.0;

/// Design units to pixels that keep their 4:3 share of the height: r_scale, or on windows wider than 4:3 the
/// scale at which kDesignHeight units fill the height (the play screen's bars, so they leave room to play; the
/// settings page's rows). Needs the main camera.
double barScale();

} // namespace zm
