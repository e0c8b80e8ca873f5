/*
 * Draws the two full-size overlay textures, the ui sheet's glyphs and a round smiling face. Each
 * texture starts with a flat fill and scatters marks over it at positions taken from its own
 * Grain, which starts from the same state each time. The glyphs are measured on a throwaway canvas
 * first, since the width of a cell depends on the character's advance.
 */
#include "Art.hpp"
#include "FontFace.hpp"
#include "Palette.hpp"

#include <cmath>
#include <cstdint>

namespace zm::atlas {

namespace {

constexpr int kOverlaySize = 512;

// A fixed sequence, so the overlays are the same on every build.
class Grain {
public:
    // The multiplication wraps modulo 2^64 by unsigned arithmetic. The top 53 bits, which a double
    // holds exactly, are divided by 2^53, so the result is at least 0 and below 1.
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    uint64_t state_ = 0x9e3779b97f4a7c15ULL;
};

// Corrugated board: a warm brown with horizontal flutes and short fibres on top.
LooseImage cardboard() {
    Canvas c(kOverlaySize, kOverlaySize);
    cairo_rectangle(c.cr(), 0, 0, kOverlaySize, kOverlaySize);
    c.setColor(Rgb::bytes(196, 150, 98));
    cairo_fill(c.cr());
    // 64 flutes, each 3 rows tall in a period of 8, leave 5 rows of the base colour between them.
    for (int y = 0; y < kOverlaySize; y += 8) {
        cairo_rectangle(c.cr(), 0, y, kOverlaySize, 3);
        c.setColor(Rgb::bytes(170, 124, 76), 0.35);
        cairo_fill(c.cr());
    }
    Grain grain;
    for (int i = 0; i < 1800; ++i) {
        const double x = grain.next() * kOverlaySize;
        const double y = grain.next() * kOverlaySize;
        // The tilt stays within 0.3 radians of horizontal, about 17 degrees, and the length runs
        // from 4 to 14 pixels. Adding, removing or reordering a draw changes every later fibre.
        const double angle = (grain.next() - 0.5) * 0.6;
        const double length = 4 + grain.next() * 10;
        const bool light = grain.next() < 0.5;
        c.strokeLine(x, y, x + std::cos(angle) * length, y + std::sin(angle) * length,
                     light ? Rgb::bytes(226, 190, 140) : Rgb::bytes(140, 98, 58), 1);
    }
    return c.finish("cardboard.png");
}

// Paper grain: near-white with soft speckles, for laying over flat colour.
LooseImage paper() {
    Canvas c(kOverlaySize, kOverlaySize);
    cairo_rectangle(c.cr(), 0, 0, kOverlaySize, kOverlaySize);
    c.setColor(palette::cream);
    cairo_fill(c.cr());
    Grain grain;
    // Speckle radii run from 0.5 to 2 pixels; at half opacity, overlapping ones blend.
    for (int i = 0; i < 5000; ++i) {
        c.circle(grain.next() * kOverlaySize, grain.next() * kOverlaySize, 0.5 + grain.next() * 1.5);
        c.setColor(grain.next() < 0.5 ? palette::white : Rgb::bytes(215, 200, 178), 0.5);
        cairo_fill(c.cr());
    }
    return c.finish("texture.png");
}

// The ui sheet's two fonts: a plain geometric face at two sizes, named by size like the game's font.
std::vector<LooseImage> uiGlyphs(const FontFace& font, int size) {
    // Size 30 gives a cell 34 pixels tall and size 40 gives 45.
    const int cellHeight = static_cast<int>(std::ceil(size * 1.12));
    std::vector<LooseImage> glyphs;
    for (int code = 33; code <= 126; ++code) {
        const char text[2] = {static_cast<char>(code), 0};
        Canvas probe(1, 1);
        cairo_set_font_face(probe.cr(), font.cairoFace);
        cairo_set_font_size(probe.cr(), size);
        cairo_text_extents_t extents;
        cairo_text_extents(probe.cr(), text, &extents);
        // Rounded up to whole pixels, and at least 1 so that the canvas has a column to draw in.
        const int advance = std::max(1, static_cast<int>(std::ceil(extents.x_advance)));
        Canvas canvas(advance, cellHeight);
        cairo_set_font_face(canvas.cr(), font.cairoFace);
        cairo_set_font_size(canvas.cr(), size);
        // The baseline sits at 27 of 34 rows for size 30 and at 36 of 45 for size 40, which leaves
        // the rest for descenders.
        cairo_move_to(canvas.cr(), 0, size * 0.9);
        cairo_text_path(canvas.cr(), text);
        canvas.fill(palette::white);
        glyphs.push_back(canvas.finish(std::to_string(code) + "_futura_" + std::to_string(size) + ".png"));
    }
    return glyphs;
}

} // namespace

LooseImage drawCutePicture() {
    Canvas c(256, 256);
    c.circle(128, 128, 120);
    c.fillOutlined(Rgb::bytes(255, 190, 220), 8);
    // Eyes 40 pixels either side of the centre at x 128, each with a highlight up and to the
    // right.
    for (const double x : {88.0, 168.0}) {
        c.circle(x, 112, 18);
        c.fill(Canvas::ink());
        c.circle(x + 6, 105, 6);
        c.fill(palette::white);
    }
    for (const double x : {62.0, 194.0}) {
        c.ellipse(x, 150, 18, 11);
        c.fill(Rgb::bytes(250, 120, 160), 0.8);
    }
    cairo_new_path(c.cr());
    // With y pointing down, the angles run clockwise from 27 to 153 degrees through the bottom of
    // the circle, so the arc curves as a smile.
    cairo_arc(c.cr(), 128, 150, 28, 0.15 * M_PI, 0.85 * M_PI);
    c.setColor(Canvas::ink());
    cairo_set_line_width(c.cr(), 8);
    cairo_stroke(c.cr());
    return c.finish("cute.png");
}

std::vector<LooseSheet> drawOverlays() {
    return {{"overlayone", {cardboard()}}, {"overlaytwo", {paper()}}};
}

// The font is opened once for both sizes and closed on return; the glyphs are pixel copies and
// outlive it. The 94 glyphs of size 30 come first, then those of size 40, and the size in each
// name keeps the two sets apart. A font that cannot be loaded makes this throw.
LooseSheet drawUi(const std::string& fontFile) {
    const FontFace font(fontFile);
    LooseSheet ui{"ui", uiGlyphs(font, 30)};
    for (LooseImage& glyph : uiGlyphs(font, 40)) {
        ui.images.push_back(std::move(glyph));
    }
    return ui;
}

} // namespace zm::atlas
