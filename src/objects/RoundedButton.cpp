/*
 * Builds a panel from atlas frames fitted to the button's size at each draw, and keeps a text and
 * its darker copy placed over it. Setting a text or a position leads to placeTexts, which records
 * the position it worked for, and update compares pos with that record. Drawing goes panel, dark
 * copy, text, and the overlap depends on this order. A screen-sized SVG bar is set up at the end.
 */
#include "objects/RoundedButton.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

namespace zm {

namespace {

constexpr Tint kTextColour{181, 128, 68, 255};
constexpr Tint kDropColour{133, 93, 46, 255};

double rScale() {
    return rt().screen.r_scale;
}

} // namespace

RoundedButton::RoundedButton(double x, double y, double w, double h, std::optional<std::string> label)
    : Button(x, y, w, h), padding(20 * 0.5 * rScale(), 4 * 0.5 * rScale()), placedAt_(x, y) {
    if (label) {
        setText(*label);
    }
}

void RoundedButton::setText(const std::string& label) {
    // Both texts are new objects on each call, so a pointer taken from text earlier no longer
    // reaches what the button shows. They take the button's current layer here.
    const auto make = [&](const Tint& colour) {
        auto s = std::make_shared<StringObject>(pos.x, pos.y, label);
        s->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
        s->setColor(colour.r, colour.g, colour.b, colour.a);
        s->setLayer(layer);
        return s;
    };
    textDrop = make(kDropColour);
    text = make(kTextColour);
    placeTexts();
}

void RoundedButton::placeTexts() {
    // Recorded even without a text; otherwise a moved button with no label would come back here on
    // every update.
    placedAt_ = pos;
    if (!text) {
        return;
    }
    // A text 120 wide on a button 200 wide at x 10 starts at 50. One wider than the button sticks
    // out equally on both sides.
    const double x = pos.x + (w - text->w) / 2;
    const double y = pos.y + padding.y;
    text->setPosition(x, y);
    textDrop->setPosition(x, y - rScale());
}

void RoundedButton::setLayer(int newLayer) {
    Button::setLayer(newLayer);
    for (const auto& s : {text, textDrop}) {
        if (s) {
            s->setLayer(newLayer);
        }
    }
}

void RoundedButton::setPosition(double x, double y) {
    Button::setPosition(x, y);
    placeTexts();
}

void RoundedButton::update() {
    Button::update();
    // Checked after the base update, so a move made there would be followed in the same frame.
    if (!(pos == placedAt_)) {
        placeTexts();
    }
    for (const auto& s : {textDrop, text}) {
        if (s) {
            s->update();
        }
    }
}

void RoundedButton::drawPiece(const std::string& suffix, double x, double y, double pw, double ph) {
    auto piece = findSprite("tiles", templateSprite + suffix);
    // Only the fill has a substitute; another missing frame is left out of the panel.
    if (!piece && suffix == "_fill.png") {
        piece = findSprite("tiles", "white.png");
    }
    const auto tiles = findSheet("tiles");
    // A button narrower than its two corners has no middle: 30 wide with corners of 20 gives a top
    // edge of -10, which is skipped here.
    if (!piece || !tiles || pw <= 0 || ph <= 0) {
        return;
    }
    const Tint c = tint->premultiplied();
    for (const auto& camera : drawCameras()) {
        const ScreenBox b = zoomedBox(*camera, {x, y}, pw, ph);
        // The corners go top-left, top-right, bottom-left, bottom-right.
        const Corners corners{{b.x, b.y}, {b.x + b.w, b.y}, {b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}};
        // On the layer that stretched sprites (the texts' glyphs among them) use, so the text lies on top.
        tiles->addCornerTile(*piece, corners, tiles->defaultLayer(), c.r, c.g, c.b, c.a);
    }
}

void RoundedButton::draw() {
    // A fully clear tint hides the panel but not the texts.
    if (tint->a > 0.0) {
        const auto corner = findSprite("tiles", templateSprite + "_tl_outer.png");
        const auto leftEdge = findSprite("tiles", templateSprite + "_l.png");
        // c is the corner frame's full width and t the edge's trimmed width, used as the thickness
        // of all four edges. With c 20 and t 12, a 200 x 100 button gets a 176 x 76 fill inset by
        // 12 and a top edge 160 long. With neither frame found both are 0, so the edges and
        // corners are skipped and the fill covers the whole box.
        const double c = corner ? corner->getWidth() : 0.0;
        const double t = leftEdge ? leftEdge->getTexWidth() : c;
        const double x = pos.x, y = pos.y, right = pos.x + w, bottom = pos.y + h;
        drawPiece("_fill.png", x + t, y + t, w - 2 * t, h - 2 * t);
        drawPiece("_t.png", x + c, y, w - 2 * c, t);
        drawPiece("_b.png", x + c, bottom - t, w - 2 * c, t);
        drawPiece("_l.png", x, y + c, t, h - 2 * c);
        drawPiece("_r.png", right - t, y + c, t, h - 2 * c);
        drawPiece("_tl_outer.png", x, y, c, c);
        drawPiece("_tr_outer.png", right - c, y, c, c);
        drawPiece("_bl_outer.png", x, bottom - c, c, c);
        drawPiece("_br_outer.png", right - c, bottom - c, c, c);
    }
    for (const auto& s : {textDrop, text}) {
        if (s) {
            s->draw();
        }
    }
}

bool RoundedCameraButton::touchDown(double x, double y, int id) {
    return cameraTouchDown(x, y, id);
}

bool RoundedCameraButton::touchUp(double x, double y, int id) {
    return cameraTouchUp(x, y, id);
}

BottomBar::BottomBar() : Object(0, 0, rt().quibG->camera->w, rt().quibG->camera->h) {
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    svg = SvgLoader(std::string(svg_root) + svgart::interfaceArt(svgart::kBottomBar));
    if (svg) {
        // The size was taken from the camera at construction. A 1280 x 1920 camera gives a scale
        // of 2 on both axes; other proportions stretch the art.
        svg->scale(w / 640, h / 960);
        svg->setScrollFactor(0, 0);
        drawType = DrawType::Svg;
    }
}

} // namespace zm
