/*
 * Paints a vertical gradient as stacked bands, each spanning two neighbouring stops.
 */
#include "core/MultiStopGradient.hpp"

#include "core/GradientObject.hpp"
#include "core/TileSprites.hpp"

namespace zm {

MultiStopGradient::MultiStopGradient(double x, double y, double w, double h, std::vector<Stop> givenStops)
    : Object(x, y, w, h), stops(std::move(givenStops)) {
    sprite = findSprite("tiles", "white.png");
    for (Stop& stop : stops) {
        stop.c = stop.c.premultiplied();
    }
}

void MultiStopGradient::draw() {
    // With h = 200, stops at 0.25 and 0.75 give a band from pos.y + 50, 100 tall. Nothing is
    // painted outside the first and last stop.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const double top = pos.y + h * stops[i - 1].p;
        const double bottom = pos.y + h * stops[i].p;
        drawGradientBand(*this, top, bottom - top, stops[i - 1].c, stops[i].c);
    }
}

} // namespace zm
