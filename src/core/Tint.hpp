#pragma once

#include <algorithm>

namespace zm {

/// A colour with channels 0 to 255 kept as reals, so tweens and blends may pass through any value; it is
/// clamped only when handed to the engine. Objects share tints by holding the same shared_ptr.
struct Tint {
    double r = 255.0;
    double g = 255.0;
    double b = 255.0;
    double a = 255.0;

    bool operator==(const Tint&) const = default;
};

/// A channel value as the engine takes it: clamped to [0, 255], never wrapped.
inline double clampChannel(double v) {
    return std::clamp(v, 0.0, 255.0);
}

} // namespace zm
