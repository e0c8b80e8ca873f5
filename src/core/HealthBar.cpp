/*
 * Shows a value as a bar assembled from three stretched objects that the bar creates once and then
 * keeps aligned. The colour and the width of the fill are updated at different moments: setValue
 * blends the colour, while draw works out the width afresh from fraction. Writing value, min or
 * max directly therefore changes the width at the next draw but leaves the colour as it was.
 */
#include "core/HealthBar.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"

#include <algorithm>

namespace zm {

namespace {

std::shared_ptr<Object> stretchedWhite(double x, double y, double w, double h, const Tint& colour) {
    auto part = std::make_shared<Object>(x, y, w, h);
    part->sprite = findSprite("tiles", "white.png");
    part->drawType = DrawType::Stretched;
    part->setColor(colour.r, colour.g, colour.b, colour.a);
    return part;
}

} // namespace

HealthBar::HealthBar(double x, double y, double w, double h)
    : Object(x, y, w, h), padding(4.0 * rt().screen.r_scale / 2.0) {
    background = stretchedWhite(x, y, w, h, {0.0, 0.0, 0.0, 0.25 * 255.0});
    centerbg =
        stretchedWhite(x + padding, y + padding, w - 2.0 * padding, h - 2.0 * padding, {0.0, 0.0, 0.0, 0.49 * 255.0});
    valueobj = stretchedWhite(x + padding, y + padding, w - 2.0 * padding, h - 2.0 * padding, fullColor);
}

double HealthBar::fraction() const {
    return std::max(0.0, (value - min) / max);
}

void HealthBar::setValue(double v) {
    value = v;
    const double f = fraction();
    // Linear blend per channel: at f = 0.5 red becomes 0.5 * 173 + 0.5 * 246 = 209.5. Alpha is not
    // blended and stays at 255.
    const auto blend = [f](double full, double empty) { return f * full + (1.0 - f) * empty; };
    valueobj->setColor(blend(fullColor.r, emptyColor.r), blend(fullColor.g, emptyColor.g),
                       blend(fullColor.b, emptyColor.b), 255.0);
}

void HealthBar::draw() {
    background->draw();
    centerbg->draw();
    valueobj->w = (w - 2.0 * padding) * fraction();
    valueobj->draw();
}

void HealthBar::setPosition(double x, double y) {
    Object::setPosition(x, y);
    background->setPosition(x, y);
    centerbg->setPosition(x + padding, y + padding);
    valueobj->setPosition(x + padding, y + padding);
}

void HealthBar::setScrollFactor(double x, double y) {
    setScrollFactor(std::make_shared<Vec2>(x, y));
}

void HealthBar::setScrollFactor(std::shared_ptr<Vec2> v) {
    background->setScrollFactor(v);
    centerbg->setScrollFactor(v);
    // Last use of v, so it can be moved; the calls before it need their own copies. A null v makes
    // each part create its own (1, 1), so nothing is shared then.
    valueobj->setScrollFactor(std::move(v));
}

} // namespace zm
