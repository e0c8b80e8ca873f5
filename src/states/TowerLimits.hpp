#pragma once

#include <cmath>

namespace zm {

/// The box of the tower's living rooms, in world pixels.
struct TowerLimits {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;

    /// Distance between the top-left and bottom-right corners.
    double diagonal() const { return std::hypot(maxX - minX, maxY - minY); }
};

} // namespace zm
