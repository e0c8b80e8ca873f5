#pragma once

#include <cmath>

namespace zm::math {

/// x rounded to `digits` decimal places, halves going up also below zero (-2.5 gives -2).
inline double round(double x, int digits = 0) {
    const double scale = std::pow(10.0, digits);
    return std::floor(x * scale + 0.5) / scale;
}

} // namespace zm::math
