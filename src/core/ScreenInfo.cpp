#include "core/ScreenInfo.hpp"

namespace zm {

ScreenMetrics screenMetricsFor(double width, double height) {
    ScreenMetrics m;
    m.r_scale = width / 320.0;
    m.ipad = width > 640.0 ? "_ipad" : "";
    m.letterboxWidth = height * 320.0 / 480.0;
    m.retina = true;
    return m;
}

} // namespace zm
