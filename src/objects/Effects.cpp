/*
 * Draws visual effects that tweens grow, fade and end. Typically a constructor starts a tween, the
 * tween's end raises a signal, and update reads that signal and ends the object; Explosion instead
 * watches its own size and alpha, and a PlayerLine made without a fade stays. Update must keep
 * being called, since a finished tween alone removes nothing. Bolts share their SVG art through
 * rt().sharedSvg, so each draw sets the transform anew.
 */
#include "objects/Effects.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/quibGraphics.hpp"

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace zm {

namespace {

bool screenScaleIsFour() {
    return rt().screen.r_scale == 4.0;
}

/// SVG art at screen scale, loaded once per run and shared; null when the file is missing.
std::shared_ptr<ObjectGroup> sharedArt(const std::string& name) {
    auto& cache = rt().sharedSvg;
    if (const auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    auto art = SvgLoader(std::string(svg_root) + name, true);
    // A null result is cached too, so a missing file is looked for once.
    cache.emplace(name, art);
    return art;
}

std::vector<std::shared_ptr<ObjectGroup>> boltFrames(bool alien) {
    std::vector<std::shared_ptr<ObjectGroup>> frames;
    const int count = alien ? svgart::kAlienBoltFrames : svgart::kHealBoltFrames;
    for (int n = 1; n <= count; ++n) {
        // Missing frames are left out, so the list may be shorter than count or empty.
        if (auto art = sharedArt(alien ? svgart::alienBolt(n) : svgart::healBolt(n))) {
            frames.push_back(std::move(art));
        }
    }
    return frames;
}

} // namespace

int randomWhole(int min, int max) {
    return std::uniform_int_distribution<int>(min, max)(rt().random);
}

Explosion::Explosion(double x, double y, double maxSize)
    : CenteredObject(x, y, 10.0, 10.0), max(screenScaleIsFour() ? maxSize * 2.0 : maxSize) {
    sprite = findSprite("tiles", "circle.png");
    scale = 0.0;
    // Tweened apart from scale and copied over in update; the growth takes half a second.
    rt().tweener->addTween(growth_, {{growth_.get(), max}}, {.time = 0.5, .func = "easeNone"});
}

void Explosion::update() {
    scale = *growth_;
    CenteredObject::update();
    // Fading starts at about two thirds of full size: with max 0.7, once scale passes 0.462,
    // roughly 0.33 seconds in. The flag keeps later updates from starting the fade again.
    if (!fading_ && scale > 0.66 * max) {
        fading_ = true;
        Tint& t = *tint;
        rt().tweener->addTween(tint, {{&t.r, 0.0}, {&t.g, 0.0}, {&t.b, 0.0}, {&t.a, 0.0}},
                               {.time = 0.25, .func = "easeNone"});
    }
    if (alive && tint->a <= 0.0) {
        kill();
    }
}

Flash::Flash(double duration, std::optional<Tint> color)
    : Object(0.0, 0.0, rt().quibG->camera->w, rt().quibG->camera->h) {
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    sprite = findSprite("tiles", "white.png");
    drawType = DrawType::Stretched;
    *tint = color.value_or(Tint{});
    rt().tweener->addTween(tint, {{&tint->a, 0.0}, {&tint->g, 0.0}},
                           {.time = duration, .func = "easeNone", .onComplete = fadeEnd_.signal()});
}

void Flash::update() {
    Object::update();
    if (fadeEnd_.happened()) {
        exists = false;
    }
}

DeathSpin::DeathSpin(double x, double y, std::shared_ptr<quibSprite> frame, const Tint& color,
                     std::shared_ptr<quibSpriteSheet> frameSheet, int frameFlip)
    : CenteredObject(x, y, 20.0, 20.0) {
    sprite = std::move(frame);
    sheet = std::move(frameSheet);
    flip = frameFlip;
    *tint = {color.r, color.g, color.b, 255.0};
    scale = screenScaleIsFour() ? 2.0 : 1.0;
    moves = true;
    immovable = false;
    velocity = {static_cast<double>(randomWhole(-50, 50)), static_cast<double>(randomWhole(-50, 50))};
    // Degrees per update, not per second: at 15 a full turn takes 24 updates.
    rotVel = randomWhole(-15, 15);
    acceleration = {0.0, 200.0};
    rt().tweener->addTween(tint, {{&tint->a, 0.0}, {&tint->g, 0.0}},
                           {.time = 2.0, .func = "easeNone", .onComplete = fadeEnd_.signal()});
}

void DeathSpin::update() {
    CenteredObject::update();
    rot += rotVel * std::numbers::pi / 180.0;
    if (fadeEnd_.happened()) {
        exists = false;
    }
}

PlayerLightning::PlayerLightning(const Object& a, const Object& b) : PlayerLightning(a, b, false) {}

PlayerLightning::PlayerLightning(const Object& a, const Object& b, bool alien)
    : Object(a.center().x, a.center().y, 20.0, 20.0), frames_(boltFrames(alien), {.rate = 100.0, .loop = !alien}) {
    const Vec2 from = a.center();
    const Vec2 span = b.center().sub(from);
    const double unit = boltLengthUnit();
    // Stretches the art to span the two centres: 300 pixels over art 200 long gives 1.5. Missing
    // art gives 0 and avoids the division.
    scale = unit > 0.0 ? span.length() / unit : 0.0;
    // Turns art that runs down the screen toward b: straight below gives 2 pi, straight to the
    // right gives 3 pi / 2.
    rot = 2.0 * std::numbers::pi - std::atan2(span.x, span.y);
    drawType = DrawType::Svg;
    rt().tweener->addTween(tint, {{&tint->a, 0.0}}, {.time = 0.5, .func = "inExpo", .onComplete = fadeEnd_.signal()});
}

void PlayerLightning::update() {
    Object::update();
    if (alive && fadeEnd_.happened()) {
        kill();
    }
}

double PlayerLightning::boltLengthUnit() {
    // The last heal frame is the measure for alien bolts too. It is shared, so it is reset before
    // measuring.
    const auto frame = sharedArt(svgart::healBolt(svgart::kHealBoltFrames));
    if (!frame) {
        return 0.0;
    }
    frame->resetTransform();
    return frame->getMaxY();
}

void PlayerLightning::draw() {
    if (!alive) {
        return;
    }
    const auto frame = frames_.getSprite();
    if (!frame) {
        return;
    }
    const Camera& main = *rt().quibG->camera;
    const Tint c = tint->clamped();
    // Other bolts use the same frame, so it is reset before and after. Only y is stretched, which
    // keeps the bolt's width.
    frame->resetTransform();
    frame->scale(1.0, scale);
    frame->rotate(rot);
    frame->setPosition(pos.x, pos.y);
    frame->setScrollFactor(scrollFactor->x, scrollFactor->y);
    frame->setColor(c.r, c.g, c.b, c.a);
    frame->draw(main.xWithShake(), main.yWithShake(), main.scale);
    frame->resetTransform();
}

// The ends are shared points read at each draw, so the line follows them when they change.
PlayerLine::PlayerLine(std::shared_ptr<Vec2> from, std::shared_ptr<Vec2> to, bool fade)
    : Object(0.0, 0.0, 1.0, 1.0), a(std::move(from)), b(std::move(to)),
      quads_(std::make_shared<ObjectGroup>(findSheet("tiles"))) {
    quads_->setCircle(findSprite("tiles", "circleBlur.png"));
    if (fade) {
        fade_ = rt().tweener->addTween(tint, {{&tint->a, 0.0}},
                                       {.time = 1.5, .func = "inExpo", .onComplete = fadeEnd_.signal()});
    }
}

void PlayerLine::update() {
    Object::update();
    if (alive && fadeEnd_.happened()) {
        kill();
    }
}

void PlayerLine::fadeNoKill() {
    if (fade_) {
        // The old fade goes first, or two tweens would drive the same alpha. The new one raises no
        // signal, so its end does not kill the line.
        rt().tweener->removeTween(fade_);
    }
    fade_ = rt().tweener->addTween(tint, {{&tint->a, 0.0}}, {.time = 3.0, .func = "outExpo"});
}

void PlayerLine::draw() {
    if (!alive || !a || !b) {
        return;
    }
    const Camera& main = *rt().quibG->camera;
    const Vec2 p1 = main.worldToScreen(*a);
    const Vec2 p2 = main.worldToScreen(*b);
    const Tint c = tint->clamped();
    quads_->drawLine(p1.x, p1.y, p2.x, p2.y, c.r, c.g, c.b, c.a, w * rt().screen.r_scale);
}

namespace {

/// A text's multiplier at size 1: glyphs are laid out at half r_scale.
double textScale() {
    return 0.5 * rt().screen.r_scale;
}

} // namespace

TextPop::TextPop(double x, double y, std::string words) : Object(x, y, 0.0, 0.0) {
    text = std::make_shared<StringObject>(x, y, std::move(words), std::string(kDefaultFont), 0.75);
    text->setColor(0.0, 0.0, 0.0);
    // Overshoots to 1.25 times the resting size, then settle brings it back: at r_scale 2, up to
    // 1.25 and down to 1.
    rt().tweener->addTween(text, {{&text->multiplier, 1.25 * textScale()}},
                           {.time = 0.5, .func = "outBounce", .onComplete = bounceEnd_.signal()});
}

void TextPop::settle() {
    settled_ = true;
    rt().tweener->addTween(text, {{&text->multiplier, textScale()}}, {.time = 0.5});
    // The fade outlasts the shrink, so the text is gone about 2.5 seconds after it appeared: 0.5
    // bouncing, then 2 fading.
    rt().tweener->addTween(text->tint, {{&text->tint->a, 0.0}}, {.time = 2.0, .onComplete = fadeEnd_.signal()});
}

void TextPop::update() {
    Object::update();
    if (!settled_ && bounceEnd_.happened()) {
        settle();
    }
    // Laid out again because the tween changes the multiplier, and done before w and h are used to
    // centre the text on pos.
    text->buildSubs();
    text->setPosition(pos.x - text->w / 2.0, pos.y - text->h / 2.0);
    text->update();
    if (alive && fadeEnd_.happened()) {
        kill();
    }
}

void TextPop::draw() {
    if (alive) {
        text->draw();
    }
}

} // namespace zm
