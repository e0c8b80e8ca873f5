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

    /// Every channel clamped to [0, 255]; what drawing hands to the engine.
    Tint clamped() const;
    /// Clamped, with r, g, b multiplied by a / 255 for the sheets' premultiplied blending.
    Tint premultiplied() const;
};

/// A channel value as the engine takes it: clamped to [0, 255], never wrapped. NaN becomes 0.
inline double clampChannel(double v) {
    return v > 0.0 ? std::min(v, 255.0) : 0.0;
}

inline Tint Tint::clamped() const {
    return {clampChannel(r), clampChannel(g), clampChannel(b), clampChannel(a)};
}

inline Tint Tint::premultiplied() const {
    const Tint c = clamped();
    return {c.r * c.a / 255.0, c.g * c.a / 255.0, c.b * c.a / 255.0, c.a};
}

} // namespace zm
