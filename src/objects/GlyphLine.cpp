/*
 * Lays a string out as one stretched sprite per character and keeps those sprites until the text
 * changes. layout builds them from pos, tint, scrollFactor and layer as they stand at that moment;
 * afterwards setPosition and setScrollFactor pass changes on, since drawing reads only the glyphs.
 */
#include "objects/GlyphLine.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "engine/quibSprite.hpp"

namespace zm {

namespace {

// 'A' gives "65_market_deco_60.png"; unsigned char keeps bytes above 127 from turning negative.
std::shared_ptr<quibSprite> glyph(unsigned char code) {
    return findSprite("tiles", std::to_string(code) + "_market_deco_60.png");
}

} // namespace

GlyphLine::GlyphLine(double x, double y, std::string line, double size)
    : Object(x, y, 0.0, 0.0), text(std::move(line)), multiplier(size * rt().screen.r_scale * 0.5) {
    layout();
}

void GlyphLine::setValue(std::string newText) {
    text = std::move(newText);
    layout();
}

void GlyphLine::layout() {
    glyphs_.clear();
    double pen = pos.x;
    w = 0.0;
    h = 0.0;
    for (const char c : text) {
        const auto sprite = glyph(static_cast<unsigned char>(c));
        if (!sprite) {
            // w is taken before the pen moves, so a single trailing space adds no width of its
            // own. A space without a frame advances by the width of an X; other characters without
            // one take no room.
            w = pen - pos.x;
            if (const auto x = glyph('X'); c == ' ' && x) {
                pen += x->getWidth() * multiplier;
            }
            continue;
        }
        const double gx = pen + sprite->getSpriteX() * multiplier;
        auto g = std::make_shared<Object>(gx, pos.y + sprite->getSpriteY() * multiplier,
                                          sprite->getTexWidth() * multiplier, sprite->getTexHeight() * multiplier);
        g->drawType = DrawType::Stretched;
        g->sprite = sprite;
        g->tint = tint;
        g->scrollFactor = scrollFactor;
        g->layer = layer;
        glyphs_.push_back(g);
        w = gx + g->w - pos.x;
        h = sprite->getHeight() * multiplier;
        pen += sprite->getWidth() * multiplier;
    }
}

void GlyphLine::setPosition(double x, double y) {
    // The shift must be taken before the base call overwrites pos.
    const Vec2 by{x - pos.x, y - pos.y};
    Object::setPosition(x, y);
    for (const auto& g : glyphs_) {
        g->pos.add(by);
    }
}

void GlyphLine::setScrollFactor(std::shared_ptr<Vec2> v) {
    Object::setScrollFactor(std::move(v));
    for (const auto& g : glyphs_) {
        g->scrollFactor = scrollFactor;
    }
}

void GlyphLine::draw() {
    for (const auto& g : glyphs_) {
        g->drawStretched();
    }
}

} // namespace zm
