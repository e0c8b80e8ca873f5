/*
 * Lays out a line by walking a pen along the bytes of the string and making a stretched object for
 * each one that has a frame. Later moves, colours and layers are passed on to those objects by the
 * setters, while update catches a tint or position written directly by comparing it with the
 * remembered one. Changing the text, font or multiplier needs buildSubs, which drops the old glyph
 * objects.
 */
#include "objects/StringObject.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "engine/quibSprite.hpp"

#include <cmath>
#include <cstdio>

namespace zm {

namespace {
constexpr unsigned char kSpace = 32;
constexpr unsigned char kWidthOfSpace = 'X';
} // namespace

std::shared_ptr<quibSprite> findGlyph(unsigned char c, std::string_view font) {
    // The frame name starts with the decimal code: 'A' in the default font is
    // "65_market_deco_60.png".
    std::string frame = std::to_string(c);
    frame += font;
    frame += ".png";
    return findSprite("tiles", frame);
}

std::string numberText(double value) {
    // The bound keeps the cast within long long and whole doubles exact. 12.0 gives "12", while
    // 1e15, NaN and infinities take the general format, so 1e15 reads "1e+15".
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", value);
    return text;
}

StringObject::StringObject(double x, double y, std::string text, std::string font, double multiplier)
    : Object(x, y, 0.0, 0.0), string(std::move(text)), font(std::move(font)),
      multiplier(multiplier * rt().screen.r_scale * 0.5) {
    buildSubs();
}

void StringObject::buildSubs() {
    subs.clear();
    const double m = multiplier;
    double pen = pos.x;
    double right = pos.x;
    h = 0.0;
    // Read byte by byte, so a UTF-8 character of several bytes is looked up as several codes.
    for (const char byte : string) {
        const auto c = static_cast<unsigned char>(byte);
        const auto glyph = findGlyph(c, font);
        if (!glyph) {
            // The right end is taken before the pen advances, so a single trailing space adds no
            // width of its own. A space without a frame is as wide as an 'X'; any other missing
            // byte takes no room.
            right = pen;
            if (c == kSpace) {
                const auto x = findGlyph(kWidthOfSpace, font);
                pen += x ? x->getWidth() * m : 0.0;
            } else {
                std::printf("missing char: %d%s.png\n", c, font.c_str());
            }
            continue;
        }
        auto sub = std::make_shared<Object>(pen + glyph->getSpriteX() * m, pos.y + glyph->getSpriteY() * m,
                                            glyph->getTexWidth() * m, glyph->getTexHeight() * m);
        sub->drawType = DrawType::Stretched;
        sub->trimmedBox = true; // placed at the glyph's trim offsets above
        sub->sprite = glyph;
        sub->tint = tint;
        sub->scrollFactor = scrollFactor;
        sub->layer = layer;
        sub->cameras = cameras;
        subs.push_back(sub);
        // The right end follows the trimmed picture, the pen the full frame. With m 1, pen 100,
        // trim offset 4, picture 30 and frame 40 wide, the glyph covers 104 to 134 and the next
        // starts from 140.
        right = sub->pos.x + sub->w;
        pen += glyph->getWidth() * m;
        // The last drawn glyph decides the height; a line with none keeps 0.
        h = glyph->getHeight() * m;
    }
    w = right - pos.x;
    rememberedPos_ = pos;
}

void StringObject::setValue(std::string value) {
    string = std::move(value);
    buildSubs();
}

void StringObject::setPosition(double x, double y) {
    // Measured from the remembered position because update calls this after pos was already
    // written: from 10 to a written 30 the glyphs must move 20, and pos would give 0.
    const Vec2 from = rememberedPos_.value_or(pos);
    for (const auto& sub : subs) {
        sub->setPosition(sub->pos.x + x - from.x, sub->pos.y + y - from.y);
        sub->layer = layer;
        sub->scrollFactor = scrollFactor;
    }
    Object::setPosition(x, y);
    rememberedPos_ = Vec2(x, y);
}

void StringObject::setColor(double r, double g, double b, double a) {
    Object::setColor(r, g, b, a);
    for (const auto& sub : subs) {
        // Shared again, so the glyphs follow even if tint now points to another object.
        sub->tint = tint;
    }
    rememberedTint_ = *tint;
}

void StringObject::setLayer(int newLayer) {
    Object::setLayer(newLayer);
    for (const auto& sub : subs) {
        sub->setLayer(newLayer);
    }
}

void StringObject::setScrollFactor(std::shared_ptr<Vec2> v) {
    Object::setScrollFactor(std::move(v));
    for (const auto& sub : subs) {
        sub->setScrollFactor(scrollFactor);
    }
}

void StringObject::setCamera(std::shared_ptr<Camera> camera) {
    Object::setCamera(camera);
    for (const auto& sub : subs) {
        sub->setCamera(camera);
    }
}

void StringObject::update() {
    // Until a colour has been set the remembered tint is empty and differs from any tint, so the
    // first update applies it.
    if (rememberedTint_ != *tint) {
        setColor(tint->r, tint->g, tint->b, tint->a);
    }
    if (rememberedPos_ != pos) {
        setPosition(pos.x, pos.y);
    }
    for (const auto& sub : subs) {
        sub->update();
    }
}

void StringObject::draw() {
    for (const auto& sub : subs) {
        sub->draw();
    }
}

} // namespace zm
