/*
 * Paints a vertical blend by stretching one sprite over a box and giving its upper and lower
 * corners different colours. Each update copies the tints that are set into the shared colours,
 * and draw then reads those colours, so a tint change shows after the next update.
 */
#include "core/GradientObject.hpp"

#include "core/Camera.hpp"
#include "core/TileSprites.hpp"
#include "engine/quibSpriteSheet.hpp"

namespace zm {

namespace {

quibColor clampedColor(const quibColor& c) {
    return {clampChannel(c.r), clampChannel(c.g), clampChannel(c.b), clampChannel(c.a)};
}

} // namespace

GradientObject::GradientObject(double x, double y, double w, double h, std::shared_ptr<quibColor> c1,
                               std::shared_ptr<quibColor> c2)
    : Object(x, y, w, h), c1(std::move(c1)), c2(std::move(c2)) {
    sprite = findSprite("tiles", "white.png");
    drawType = DrawType::Stretched;
}

void GradientObject::update() {
    Object::update();
    // Writes into the colour object itself, so everyone else holding c1 sees the change too.
    if (tintTop && c1) {
        c1->set(tintTop->r, tintTop->g, tintTop->b, tintTop->a);
    }
    if (tintBottom && c2) {
        c2->set(tintBottom->r, tintBottom->g, tintBottom->b, tintBottom->a);
    }
}

void GradientObject::draw() {
    if (c1 && c2) {
        drawGradientBand(*this, pos.y, h, *c1, *c2);
    }
}

void drawGradientBand(const Object& o, double y, double h, const quibColor& top, const quibColor& bottom) {
    if (!o.sprite || !o.sheet) {
        return;
    }
    // Clamps copies, leaving the caller's colours as they were.
    const quibColor topColor = clampedColor(top);
    const quibColor bottomColor = clampedColor(bottom);
    for (const auto& camera : o.drawCameras()) {
        const ScreenBox b = o.zoomedBox(*camera, {o.pos.x, y}, o.w, h);
        if (!camera->doesBoxTouch(b.x, b.y, b.w, b.h)) {
            continue;
        }
        // Corners run top left, top right, bottom left, bottom right; the four colours below
        // follow the same order.
        const Corners corners{{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
        o.sheet->addCornerColorTile(*o.sprite, corners, o.layer, o.flip, topColor, topColor, bottomColor, bottomColor);
    }
}

} // namespace zm
