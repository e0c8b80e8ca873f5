/*
 * Draws the pieces of a stretchable rounded panel and three popup buttons, each as its own loose
 * image. The panel is cut into four corners, four edge strips and a fill, which share the corner
 * size and shades so that they meet without a seam. The buttons share one face routine and differ
 * in colour and in the sign drawn on top.
 */
#include "Art.hpp"
#include "Palette.hpp"

#include <cmath>

namespace zm::atlas {

namespace {

// The rounded panel is white, so the widget's tint colours it; its lower rim is a shade darker.
constexpr int kCorner = 24;
// The share of brightness meant to remain; darker is given the rest, 0.14.
constexpr double kRimShade = 0.86;

LooseImage corner(const std::string& suffix, bool right, bool bottom) {
    Canvas c(kCorner, kCorner);
    const double cx = right ? 0 : kCorner;
    const double cy = bottom ? 0 : kCorner;
    // The circle is centred on the tile corner that faces the panel's middle, so the canvas holds
    // just a quarter of it. The top-left piece has its centre at (24, 24), the bottom-right one at
    // (0, 0).
    c.circle(cx, cy, kCorner);
    c.setColor(bottom ? palette::white.darker(1 - kRimShade) : palette::white);
    cairo_fill(c.cr());
    return c.finish("rounded" + suffix);
}

LooseImage strip(const std::string& suffix, int w, int h, bool shaded) {
    Canvas c(w, h);
    cairo_rectangle(c.cr(), 0, 0, w, h);
    c.setColor(shaded ? palette::white.darker(1 - kRimShade) : palette::white);
    cairo_fill(c.cr());
    return c.finish("rounded" + suffix);
}

// The popup's buttons: a rounded face with a sign, no words, so they read in every language.
LooseImage popupButton(const std::string& name, const Rgb& face, const std::function<void(Canvas&)>& sign) {
    Canvas c(160, 72);
    c.roundRect(3, 3, 154, 66, 18);
    c.fillOutlined(face, 5);
    // Signs use the canvas's own coordinates, laid out around its middle at (80, 36).
    sign(c);
    return c.finish(name);
}

void tick(Canvas& c) {
    cairo_move_to(c.cr(), 58, 38);
    cairo_line_to(c.cr(), 74, 52);
    cairo_line_to(c.cr(), 102, 20);
    c.setColor(palette::white);
    cairo_set_line_width(c.cr(), 10);
    cairo_stroke(c.cr());
}

void cross(Canvas& c) {
    c.strokeLine(62, 18, 98, 54, palette::white, 10);
    c.strokeLine(98, 18, 62, 54, palette::white, 10);
}

void coin(Canvas& c) {
    c.circle(80, 36, 22);
    c.fillOutlined(palette::gold, 4);
    c.strokeLine(80, 22, 80, 50, Canvas::ink(), 4);
    // cairo_arc draws a line from any current point to its start, so leftover path must go first.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 80, 31, 7, M_PI * 0.5, M_PI * 1.9);
    cairo_arc_negative(c.cr(), 80, 43, 7, M_PI * 1.5, M_PI * 0.9);
    c.setColor(Canvas::ink());
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
}

} // namespace

std::vector<LooseImage> drawWidgetFrames() {
    return {
        corner("_tl_outer.png", false, false),
        corner("_tr_outer.png", true, false),
        corner("_bl_outer.png", false, true),
        corner("_br_outer.png", true, true),
        strip("_t.png", 8, kCorner, false),
        strip("_b.png", 8, kCorner, true),
        strip("_l.png", kCorner, 8, false),
        strip("_r.png", kCorner, 8, false),
        strip("_fill.png", 16, 16, false),
        popupButton("button_ok.png", palette::leaf, tick),
        popupButton("button_cancel.png", palette::red, cross),
        popupButton("button_buy.png", Rgb::bytes(60, 150, 220), coin),
    };
}

} // namespace zm::atlas
