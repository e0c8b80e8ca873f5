#pragma once

#include "core/Runtime.hpp"

namespace zm {

/// Screen metrics for a window of the given size in pixels: r_scale = width / 320 (not rounded),
/// "_ipad" above 640 pixels of width, letterboxWidth = height * 320 / 480, retina always on.
ScreenMetrics screenMetricsFor(double width, double height);

/// Takes the screen metrics again from rt.bg's window, blanks the cached backdrop (made for the old size) and
/// gives rt.quibG, when there is one, a fresh main camera of the window's size.
void buildScreenInfo(Runtime& rt);

/// Design units to pixels for the play screen's bars: r_scale, or on windows wider than 4:3 the scale at which
/// 240 units fill the height, so that the bars keep their 4:3 share of the screen and leave room to play.
/// Needs the main camera.
double barScale();

} // namespace zm
