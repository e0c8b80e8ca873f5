/*
 * Copies colour channels in and out unchanged, and scales them by alpha without rounding or
 * clamping.
 */
#include "engine/quibColor.hpp"

namespace zm {

void quibColor::get(double& outR, double& outG, double& outB, double& outA) const {
    outR = r;
    outG = g;
    outB = b;
    outA = a;
}

void quibColor::set(double newR, double newG, double newB, double newA) {
    r = newR;
    g = newG;
    b = newB;
    a = newA;
}

quibColor quibColor::premultiplied() const {
    // Alpha 51 gives k = 0.2, so r 200 becomes 40 while a stays 51.
    const double k = a / 255.0;
    return {r * k, g * k, b * k, a};
}

} // namespace zm
