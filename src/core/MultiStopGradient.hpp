#pragma once

#include "core/Object.hpp"
#include "engine/quibColor.hpp"

#include <vector>

namespace zm {

/// A sky of several vertical gradient bands between colour stops (the play screen's world skies).
class MultiStopGradient : public Object {
public:
    /// One colour stop: p is the fraction of the height from the top, 0 to 1.
    struct Stop {
        double p = 0.0;
        quibColor c;
    };

    /// Stops from top to bottom; their colours are premultiplied by their alpha here, once.
    std::vector<Stop> stops;

    MultiStopGradient(double x, double y, double w, double h, std::vector<Stop> stops);

    /// One gradient band per pair of neighbouring stops; a single stop draws nothing.
    void draw() override;
};

} // namespace zm
