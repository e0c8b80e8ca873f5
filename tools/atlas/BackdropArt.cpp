/*
 * Paints three scenery layers for each of five worlds and gathers the images into sheets.
 * drawBackdrops walks the frame list and calls the painter at the same index, so list and painter
 * table must stay in step. A painter gets `top`, the first row of the band to be kept, and fits
 * its highest art to it; clearOutside then empties the rows outside the band. Wavy edges and rows
 * of buildings are laid out to meet themselves at the layer width. Scattered details come from
 * fixed arithmetic, so equal input gives equal pictures.
 */
#include "Art.hpp"
#include "FrameNames.hpp"
#include "Palette.hpp"

#include <cmath>
#include <functional>
#include <stdexcept>

namespace zm::atlas {

namespace {

const Rgb kInk = Canvas::ink();
constexpr int W = kBackdropWidth;
constexpr int H = kBackdropHeight;

/// A skyline height at x: a sum of waves whose periods divide the layer width, so the layer tiles.
struct Profile {
    // The cycle count has to be a whole number: only then does at(x + W) equal at(x), so that the
    // right edge meets the left. Two cycles, for example, give a period of W / 2.
    std::vector<std::array<double, 3>> waves; ///< cycles per width, amplitude, phase
    double at(double x) const {
        double y = 0;
        for (const auto& [cycles, amplitude, phase] : waves) {
            y += amplitude * std::sin(2 * M_PI * cycles * x / W + phase);
        }
        return y;
    }
};

/// Fills everything below the profile, shifted so that its highest point lies at `top`, and outlines
/// the edge. Returns the shift so features can stand on the ridge.
void profilePath(cairo_t* cr, const Profile& profile, double shift) {
    // Only builds the path; filling, clipping or stroking is up to the caller. Sides and bottom
    // run 10 pixels outside the canvas, so an outline along the closed path shows on the wavy edge
    // alone.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, H + 10);
    for (int x = -10; x <= W + 10; x += 2) {
        cairo_line_to(cr, x, profile.at(x) + shift);
    }
    cairo_line_to(cr, W + 10, H + 10);
    cairo_close_path(cr);
}

// Finds the smallest y over the layer, which is the highest point on screen, and moves the curve
// so that it lands on `top`: with a smallest value of -24 and a `top` of 100 the shift is 124.
// Callers add the shift to profile.at(x) to find the ground under a feature, so they must use the
// profile they passed in.
double ridge(Canvas& c, const Profile& profile, double top, const Rgb& fill, double outline = 5) {
    double highest = 1e9;
    for (int x = 0; x <= W; ++x) {
        highest = std::min(highest, profile.at(x));
    }
    const double shift = top - highest;
    cairo_t* cr = c.cr();
    profilePath(cr, profile, shift);
    c.fillOutlined(fill, outline);
    // Depth inside the shape: a sunlit lip under the edge and darker bands further down that follow it.
    Saved saved(cr);
    // The clip starts half an outline below the edge, which keeps the bands off the ink. It has to
    // end with this function, because painters go on to draw things that stand above the ridge.
    profilePath(cr, profile, shift + outline / 2);
    cairo_clip(cr);
    // The bands ripple a little more than the edge, so they do not read as copies of it.
    Profile banded = profile;
    banded.waves.push_back({profile.waves.empty() ? 1 : profile.waves[0][0], 10, 1.3});
    banded.waves.push_back({3, 6, 0.4});
    // Each band reaches down to the bottom and is painted over the one before, so they go from
    // light to dark: 0.07 darker from about 130 pixels below the edge, 0.14 from 260 and 0.21 from
    // 390.
    for (int band = 1; band <= 3; ++band) {
        profilePath(cr, banded, shift + band * 130.0);
        c.fill(fill.darker(0.07 * band));
    }
    cairo_new_path(cr);
    for (int x = -10; x <= W + 10; x += 2) {
        // An open line, unlike profilePath, so just the edge is lit. With an outline of 5 its
        // centre is 8 pixels below the edge, well inside the clip that starts at 2.5.
        cairo_line_to(cr, x, profile.at(x) + shift + outline + 3);
    }
    c.setColor(fill.lighter(0.3));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return shift;
}

void cactus(Canvas& c, double x, double groundY, double size, const Rgb& colour) {
    const double w = 14 * size, h = 70 * size;
    c.roundRect(x - w / 2, groundY - h, w, h + 10, w / 2);
    c.fillOutlined(colour, 4);
    c.roundRect(x - w * 1.9, groundY - h * 0.7, w * 0.8, h * 0.35, w * 0.4);
    c.fillOutlined(colour, 4);
    c.roundRect(x + w * 1.1, groundY - h * 0.85, w * 0.8, h * 0.4, w * 0.4);
    c.fillOutlined(colour, 4);
    // The joints go on last, in the body colour and without an outline, so they cover the ink
    // between arms and stem and make one plant of the pieces.
    c.strokeLine(x - w * 1.5, groundY - h * 0.4, x - w / 2, groundY - h * 0.4, colour, w * 0.6);
    c.strokeLine(x + w * 1.5, groundY - h * 0.5, x + w / 2, groundY - h * 0.5, colour, w * 0.6);
}

void palm(Canvas& c, double x, double groundY, double size, const Rgb& trunk, const Rgb& leaves) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, x, groundY + 10);
    cairo_curve_to(cr, x + 4 * size, groundY - 60 * size, x + 20 * size, groundY - 100 * size, x + 26 * size,
                   groundY - 130 * size);
    // The same curve is stroked twice, first 6 pixels wider in ink, which leaves a border of 3 on
    // each side. The preserving call keeps the path for the second stroke.
    cairo_set_line_width(cr, 16 * size + 6);
    c.setColor(kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 16 * size);
    c.setColor(trunk);
    cairo_stroke(cr);
    const double tx = x + 26 * size, ty = groundY - 130 * size;
    for (int i = 0; i < 6; ++i) {
        // The angles run from just past -pi to 0.1 in steps of 36 degrees. The cosine sets how far
        // a frond reaches, from almost 70 * size on the left to the same on the right; the tips
        // all hang 30 * size below the crown.
        const double a = -M_PI + i * M_PI / 5 + 0.1;
        cairo_new_path(cr);
        cairo_move_to(cr, tx, ty);
        cairo_curve_to(cr, tx + 40 * size * std::cos(a), ty - 30 * size, tx + 60 * size * std::cos(a),
                       ty + 20 * size * std::abs(std::sin(a)) - 10 * size, tx + 70 * size * std::cos(a),
                       ty + 30 * size);
        cairo_curve_to(cr, tx + 50 * size * std::cos(a), ty + 5 * size, tx + 20 * size * std::cos(a), ty + 4 * size, tx,
                       ty + 6 * size);
        cairo_close_path(cr);
        c.fillOutlined(leaves, 4);
    }
}

void pine(Canvas& c, double x, double groundY, double size, const Rgb& colour) {
    c.roundRect(x - 5 * size, groundY - 20 * size, 10 * size, 30 * size, 2);
    c.fillOutlined(palette::brown, 3);
    // Each tier overlaps the one below, 26 * size higher and narrower, with half widths of 34, 26
    // and 18 times size. The tip is 14 + 52 + 44 = 110 times size above groundY, the figure to use
    // when a tree has to reach a given row.
    for (int tier = 0; tier < 3; ++tier) {
        const double base = groundY - 14 * size - tier * 26 * size;
        const double half = (34 - tier * 8) * size;
        c.polygon({{x - half, base}, {x, base - 44 * size}, {x + half, base}});
        c.fillOutlined(colour.lighter(tier * 0.06), 4);
    }
}

void building(Canvas& c, double x, double groundY, double w, double h, const Rgb& wall, const Rgb& lit,
              double windowChance) {
    c.roundRect(x, groundY - h, w, h + 20, 3);
    c.fillOutlined(wall, 4);
    // The seed comes from position and height, so a building keeps its lit windows from run to
    // run. The sum must not be negative, since converting a negative double to unsigned is
    // undefined.
    unsigned seed = static_cast<unsigned>(x * 7 + h * 13);
    for (double wy = groundY - h + 14; wy < groundY - 10; wy += 24) {
        for (double wx = x + 10; wx + 10 < x + w - 6; wx += 20) {
            seed = seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat quickly, so the draw uses those from bit 16
            // up. A chance of 0.2 lights the values 0 to 19 out of 0 to 99, about one window in
            // five.
            const bool on = ((seed >> 16) % 100) < windowChance * 100;
            c.roundRect(wx, wy, 10, 12, 2);
            c.setColor(on ? lit : wall.darker(0.25));
            cairo_fill(c.cr());
        }
    }
}

/// Lays a row of `count` buildings across exactly one layer width (gaps included), so the row continues
/// seamlessly when the layer repeats sideways; `draw` gets each building's left edge, width and index.
void skylineRow(int count, double gap, const std::function<double(int)>& weight,
                const std::function<void(double, double, int)>& draw) {
    double total = 0;
    for (int i = 0; i < count; ++i) {
        total += weight(i);
    }
    // The weights only set proportions: what W leaves after the gaps is shared out among them.
    // They must not add up to 0, and the gaps have to take less than W. The row starts and ends
    // with half a gap, so two copies side by side have a full gap at the seam.
    const double scale = (W - count * gap) / total;
    double x = gap / 2;
    for (int i = 0; i < count; ++i) {
        const double w = weight(i) * scale;
        draw(x, w, i);
        x += w + gap;
    }
}

/// Clears the rows above and below `kept`, so the layer's kept part is exactly that band.
void clearOutside(Canvas& c, const PixelRect& kept) {
    Saved saved(c.cr());
    // Clearing makes the pixels transparent instead of painting over them. Just y and height of
    // `kept` count; the full width is cleared. The rectangles join the current path, so a painter
    // must not leave one behind.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c.cr(), 0, 0, W, kept.y);
    cairo_rectangle(c.cr(), 0, kept.y + kept.height, W, H - kept.y - kept.height);
    cairo_fill(c.cr());
}

using LayerPainter = std::function<void(Canvas&, int top)>;

// ---- the five worlds, layers 1 (near) to 3 (far) ----------------------------------------------------

void desert1(Canvas& c, int top) {
    const Profile dune{{{{2, 18, 0.3}}, {{5, 6, 1.0}}}};
    const double shift = ridge(c, dune, top + 60, Rgb::bytes(245, 190, 90));
    cactus(c, 120, dune.at(120) + shift + 14, 1.0, Rgb::bytes(90, 170, 80));
    cactus(c, 470, dune.at(470) + shift + 14, 0.8, Rgb::bytes(90, 170, 80));
    // a tall cactus sets the layer's top edge
    cactus(c, 300, top + 118, 1.7, Rgb::bytes(80, 160, 75));
}

void desert2(Canvas& c, int top) {
    const Profile dunes{{{{1, 30, 0.0}}, {{3, 14, 2.0}}}};
    const double shift = ridge(c, dunes, top, Rgb::bytes(235, 150, 100));
    for (double x : {90.0, 380.0}) {
        cactus(c, x, dunes.at(x) + shift + 30, 0.7, Rgb::bytes(120, 160, 90));
    }
}

void desert3(Canvas& c, int top) {
    // Far mesas: flat-topped buttes over a low haze of hills.
    const Rgb mesa = Rgb::bytes(190, 120, 170);
    const double peak = top;
    c.polygon({{60, H}, {90, peak + 80}, {230, peak + 80}, {260, H}});
    c.fillOutlined(mesa, 5);
    c.polygon({{330, H}, {360, peak}, {450, peak}, {480, H}});
    c.fillOutlined(mesa.darker(0.06), 5);
    c.polygon({{520, H}, {545, peak + 170}, {610, peak + 170}, {635, H}});
    c.fillOutlined(mesa.lighter(0.08), 5);
    // Left end, right end and roof of each butte, to be kept equal to the polygons above. Lines
    // start 40 below the roof and repeat every 46, so the first butte gets five, from peak + 120
    // to peak + 304. The sides spread downwards, so lines cut to the roof's width stay inside.
    for (const auto& [left, right, from] :
         {std::array<double, 3>{90, 230, peak + 80}, {360, 450, peak}, {545, 610, peak + 170}}) {
        for (double y = from + 40; y < peak + 320; y += 46) {
            c.strokeLine(left + 4, y, right - 4, y, mesa.darker(0.18), 4);
        }
    }
    ridge(c, {{{{1, 20, 1.2}}, {{4, 10, 0.4}}}}, peak + 300, Rgb::bytes(210, 140, 170));
}

void beach1(Canvas& c, int top) {
    const Profile sand{{{{1, 12, 0.7}}, {{3, 6, 0.1}}}};
    const double shift = ridge(c, sand, top + 150, Rgb::bytes(245, 225, 150));
    palm(c, 70, sand.at(70) + shift + 20, 1.1, palette::brown, Rgb::bytes(80, 180, 90));
    // a striped sunshade and a towel
    const double shadeY = sand.at(250) + shift + 40;
    c.strokeLine(250, shadeY + 10, 262, shadeY - 80, kInk, 5);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 262, shadeY - 78, 56, M_PI, 2 * M_PI);
    cairo_close_path(c.cr());
    c.fillOutlined(palette::white, 4);
    {
        // The wedges reach beyond the dome, so they gather in one path and are clipped to it. The
        // clip must end before the outline is redrawn, or the outer half of that line would be cut
        // off.
        Saved saved(c.cr());
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), 262, shadeY - 78, 56, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        cairo_clip(c.cr());
        for (int i = 0; i < 3; ++i) {
            c.polygon({{262, shadeY - 78}, {206 + i * 38, shadeY - 60}, {225 + i * 38, shadeY - 160}});
        }
        c.fill(palette::red);
    }
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 262, shadeY - 78, 56, M_PI, 2 * M_PI);
    cairo_close_path(c.cr());
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
    c.roundRect(280, shadeY - 4, 80, 22, 4);
    c.fillOutlined(Rgb::bytes(80, 190, 220), 4);
    c.strokeLine(300, shadeY - 2, 300, shadeY + 16, palette::white, 4);
    c.strokeLine(340, shadeY - 2, 340, shadeY + 16, palette::white, 4);
    // the beach hut's flag sets the top edge
    const double hutY = sand.at(450) + shift + 30;
    c.roundRect(400, hutY - 90, 110, 100, 6);
    c.fillOutlined(Rgb::bytes(250, 120, 100), 5);
    c.polygon({{385, hutY - 86}, {455, hutY - 140}, {525, hutY - 86}});
    c.fillOutlined(Rgb::bytes(250, 220, 120), 5);
    // The roof's peak is 110 above the sand's edge, which is nowhere higher than top + 150, so the
    // pole is at least 40 long.
    c.strokeLine(455, hutY - 140, 455, top, kInk, 4);
    c.polygon({{457, top + 4}, {487, top + 12}, {457, top + 20}});
    c.fillOutlined(palette::red, 3);
    c.roundRect(440, hutY - 50, 30, 60, 4);
    c.fillOutlined(Rgb::bytes(150, 90, 70), 4);
}

void beach2(Canvas& c, int top) {
    const Profile sea{{{{4, 3, 0}}, {{9, 1.5, 1}}}};
    ridge(c, sea, top + 200, Rgb::bytes(60, 180, 210));
    // glints on the water
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + (i * 233) % 580, y = top + 250 + (i * 67) % 300;
        c.strokeLine(x, y, x + 26 + (i % 3) * 10, y, palette::white, 4);
    }
    c.ellipse(310, top + 236, 90, 22);
    c.fillOutlined(Rgb::bytes(245, 225, 150), 4);
    // The crown is 130 * 1.6 = 208 above the foot, at top + 20, and the fronds arch up from there
    // to about `top`.
    palm(c, 300, top + 228, 1.6, palette::brown.lighter(0.1), Rgb::bytes(60, 160, 90));
    c.polygon({{520, top + 196}, {520, top + 120}, {566, top + 190}});
    c.fillOutlined(palette::white, 4);
    c.polygon({{490, top + 200}, {580, top + 200}, {566, top + 218}, {502, top + 218}});
    c.fillOutlined(palette::red, 4);
}

void beach3(Canvas& c, int top) {
    // A far headland with a lighthouse.
    const Profile cliffs{{{{1, 40, 2.5}}, {{2, 16, 0.3}}}};
    const double shift = ridge(c, cliffs, top + 130, Rgb::bytes(150, 120, 190));
    const double x = 180, groundY = cliffs.at(x) + shift + 10;
    c.polygon({{x - 18, groundY}, {x - 11, top + 30}, {x + 11, top + 30}, {x + 18, groundY}});
    c.fillOutlined(palette::white, 4);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(c.cr(), x - 15 + i * 0.5, top + 50 + i * 30, 30 - i, 12);
    }
    c.setColor(palette::red);
    cairo_fill(c.cr());
    c.roundRect(x - 12, top + 4, 24, 28, 4);
    c.fillOutlined(palette::windowLight, 4);
    c.polygon({{x - 16, top + 6}, {x, top}, {x + 16, top + 6}});
    c.fillOutlined(palette::red, 3);
}

void forest1(Canvas& c, int top) {
    const Profile hill{{{{1, 14, 0.2}}, {{3, 6, 1.4}}}};
    const double shift = ridge(c, hill, top + 110, Rgb::bytes(110, 150, 80));
    for (double x : {40.0, 110.0, 520.0, 590.0}) {
        pine(c, x, hill.at(x) + shift + 20, 1.1, Rgb::bytes(50, 120, 70));
    }
    // A tree is 110 * size high, so this tip lies 148.5 above its foot, about 7 rows over `top`,
    // where clearOutside trims it.
    pine(c, 560, top + 141, 1.35, Rgb::bytes(40, 110, 65));
    pine(c, 80, top + 150, 1.3, Rgb::bytes(40, 110, 65));
    // a log cabin with a smoking chimney
    const double groundY = hill.at(320) + shift + 40;
    // The chimney goes first so that the roof, drawn over it, hides its foot on the slope.
    c.roundRect(342, groundY - 96, 16, 40, 2);
    c.fillOutlined(Rgb::bytes(170, 90, 70), 4);
    for (int i = 0; i < 3; ++i) {
        c.circle(352 + i * 8, groundY - 110 - i * 18, 7 + i * 2);
        c.fillOutlined(palette::white, 3);
    }
    c.roundRect(270, groundY - 56, 100, 60, 4);
    c.fillOutlined(palette::brown, 4);
    for (int i = 1; i < 4; ++i) {
        c.strokeLine(274, groundY - 56 + i * 15, 366, groundY - 56 + i * 15, palette::brown.darker(0.3), 3);
    }
    c.polygon({{258, groundY - 52}, {320, groundY - 96}, {382, groundY - 52}});
    c.fillOutlined(palette::red.darker(0.2), 4);
    c.roundRect(296, groundY - 40, 22, 44, 3);
    c.fillOutlined(palette::brown.darker(0.35), 3);
    c.roundRect(332, groundY - 42, 22, 18, 3);
    c.fillOutlined(palette::windowLight, 3);
}

void forest2(Canvas& c, int top) {
    const Profile hills{{{{1, 30, 1.0}}, {{2, 16, 0.2}}, {{5, 5, 0.9}}}};
    const double shift = ridge(c, hills, top + 60, Rgb::bytes(140, 180, 100));
    for (int i = 0; i < 9; ++i) {
        const double x = 30 + i * 70;
        pine(c, x, hills.at(x) + shift + 24, 0.8, Rgb::bytes(80, 140, 80));
    }
}

void forest3(Canvas& c, int top) {
    // Snow-capped mountains filling the whole layer.
    const Rgb rock = Rgb::bytes(150, 140, 180);
    struct Peak {
        double x, y, half;
    };
    for (const Peak& p : {Peak{140, top - 2.0, 260}, Peak{330, top + 260.0, 200}, Peak{460, top + 120.0, 240},
                          Peak{-180, top + 120.0, 240}, Peak{820, top - 2.0, 260}}) {
        c.polygon({{p.x - p.half, H + 10}, {p.x, p.y}, {p.x + p.half, H + 10}});
        c.fillOutlined(rock, 5);
        const double snow = 120;
        // The share of the mountain's height covered by snow. The flanks are straight, so half * k
        // is the half width at that depth and the cap's outer corners lie on them: a height of 600
        // gives k = 0.2 and, with half = 260, corners 52 to each side.
        const double k = snow / (H + 10 - p.y);
        c.polygon({{p.x - p.half * k, p.y + snow},
                   {p.x, p.y},
                   {p.x + p.half * k, p.y + snow},
                   {p.x + p.half * k * 0.4, p.y + snow - 20},
                   {p.x, p.y + snow + 10},
                   {p.x - p.half * k * 0.5, p.y + snow - 24}});
        c.fillOutlined(palette::white, 4);
    }
    ridge(c, {{{{2, 20, 0.6}}, {{3, 10, 0.2}}}}, top + 560, Rgb::bytes(120, 150, 150));
}

void night1(Canvas& c, int top) {
    const Rgb wall = Rgb::bytes(40, 50, 90);
    ridge(c, {{{{1, 2, 0}}}}, top + 200, wall.darker(0.2), 4);
    skylineRow(
        6, 6, [](int i) { return 80.0 + (i * 37) % 50; },
        [&](double x, double w, int i) {
            // Heights run from 120 to 175, so the tallest roof is at top + 65 and the rows above
            // it are left to the water tower.
            building(c, x, top + 240, w, 120 + (i * 53) % 70, wall.lighter((i % 3) * 0.05), palette::windowLight, 0.55);
        });
    // the water tower on a roof marks the top edge
    c.strokeLine(300, top + 40, 300, top + 110, kInk, 4);
    c.strokeLine(340, top + 40, 340, top + 110, kInk, 4);
    c.roundRect(290, top, 60, 48, 6);
    c.fillOutlined(Rgb::bytes(120, 80, 70), 4);
}

void night2(Canvas& c, int top) {
    const Rgb wall = Rgb::bytes(70, 60, 130);
    // the street along the bottom keeps the layer full width
    cairo_rectangle(c.cr(), 0, H - 60, W, 60);
    c.fill(wall.darker(0.3));
    skylineRow(
        7, 10, [](int i) { return 70.0 + (i * 29) % 40; },
        [&](double x, double w, int i) {
            building(c, x, H - 10, w, 280 + (i * 71) % 200, wall.lighter((i % 2) * 0.06),
                     palette::windowLight.lighter(0.2), 0.35);
        });
    // a spire with a beacon
    c.polygon({{410, top + 160}, {430, top + 10}, {450, top + 160}});
    c.fillOutlined(wall.lighter(0.1), 4);
    c.circle(430, top + 10, 9);
    c.fillOutlined(palette::red, 3);
    // The height is chosen so that the roof comes to top + 150. The spire's foot is at top + 160,
    // so this building has to be drawn after it to cover the joint.
    building(c, 390, H - 10, 80, H - 10 - top - 150, wall.lighter(0.12), palette::windowLight.lighter(0.2), 0.4);
}

void night3(Canvas& c, int top) {
    // The far skyline and a big moon.
    c.circle(470, top + 120, 80);
    c.fillOutlined(Rgb::bytes(255, 245, 200), 5);
    c.circle(440, top + 100, 14);
    c.setColor(Rgb::bytes(235, 225, 180));
    cairo_fill(c.cr());
    const Rgb far = Rgb::bytes(110, 90, 170);
    cairo_rectangle(c.cr(), 0, H - 120, W, 120);
    c.fill(far.darker(0.1));
    skylineRow(
        10, 4, [](int i) { return 50.0 + (i * 23) % 40; },
        [&](double x, double w, int i) {
            building(c, x, H, w, 330 + (i * 97) % 260, far.lighter((i % 3) * 0.05), far.lighter(0.45), 0.2);
        });
    c.roundRect(90, top + 290, 60, H, 3);
    c.fillOutlined(far.lighter(0.08), 4);
    c.roundRect(104, top + 200, 32, 100, 3);
    c.fillOutlined(far.lighter(0.08), 4);
    c.strokeLine(120, top + 2, 120, top + 200, kInk, 6);
    c.strokeLine(120, top + 2, 120, top + 200, far.lighter(0.3), 2.5);
}

void mars1(Canvas& c, int top) {
    const Profile ground{{{{1, 16, 0.4}}, {{4, 6, 1.3}}}};
    const double shift = ridge(c, ground, top + 150, Rgb::bytes(220, 120, 110));
    for (double x : {100.0, 330.0, 540.0}) {
        const double y = ground.at(x) + shift + 40;
        c.ellipse(x, y, 44, 12);
        c.fillOutlined(Rgb::bytes(190, 95, 95), 4);
    }
    // a little lander's antenna marks the top edge
    const double ly = ground.at(230) + shift + 6;
    c.roundRect(200, ly - 50, 60, 40, 8);
    c.fillOutlined(palette::grey.lighter(0.3), 4);
    c.strokeLine(210, ly - 12, 196, ly + 10, kInk, 4);
    c.strokeLine(250, ly - 12, 264, ly + 10, kInk, 4);
    c.strokeLine(230, ly - 50, 230, top + 8, kInk, 3);
    c.circle(230, top + 8, 7);
    c.fillOutlined(Rgb::bytes(150, 230, 40), 3);
}

void mars2(Canvas& c, int top) {
    const Rgb rock = Rgb::bytes(200, 110, 140);
    // The second number is how far the rock's head lies below `top`, not its height; the 0 makes
    // the first rock set the band's upper edge. The columns run past the bottom, and the ridge
    // drawn last hides their lower parts.
    for (const auto& [x, h, w] : {std::array<double, 3>{120, 0, 60}, {360, 180, 50}, {560, 90, 70}}) {
        c.roundRect(x - w / 2, top + h, w, H, w / 2);
        c.fillOutlined(rock, 5);
        c.ellipse(x, top + h + w * 0.6, w * 0.8, w * 0.35);
        c.fillOutlined(rock.lighter(0.12), 4);
    }
    ridge(c, {{{{2, 24, 0.9}}, {{3, 8, 0.1}}}}, top + 420, Rgb::bytes(210, 130, 150));
}

void mars3(Canvas& c, int top) {
    // Faint stars over the whole layer, a ringed planet and far crater rims.
    unsigned seed = 7;
    for (int i = 0; i < 90; ++i) {
        // Each star takes two draws from a fixed seed, x first, so one draw more or less moves all
        // later stars.
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % W;
        seed = seed * 1103515245u + 12345u;
        const double y = top + (seed >> 8) % 600;
        c.circle(x, y, 1.2 + (i % 3) * 0.6);
        c.setColor(palette::white, 0.7);
        cairo_fill(c.cr());
    }
    // The scattered stars may all miss the first rows. This one spans top - 1.5 to top + 10.5, so
    // the band's edge has paint in any case.
    c.circle(200, top + 4.5, 6);
    c.setColor(palette::white, 0.8);
    cairo_fill(c.cr());
    // The ring passes behind the planet at the top and in front of it below.
    const auto ring = [&](bool front) {
        Saved saved(c.cr());
        // The clip splits the ring at its centre line, top + 200: the back half gets the 100 rows
        // above it, the front half the 100 below. Its columns, 300 to 620, leave room around the
        // ring's 340 to 580.
        cairo_rectangle(c.cr(), 300, front ? top + 200 : top + 100, 320, 100);
        cairo_clip(c.cr());
        for (const auto& [width, colour] : {std::pair{10.0, kInk}, std::pair{5.0, Rgb::bytes(250, 200, 120)}}) {
            c.ellipse(460, top + 200, 120, 22);
            c.setColor(colour);
            cairo_set_line_width(c.cr(), width);
            cairo_stroke(c.cr());
        }
    };
    ring(false);
    c.circle(460, top + 200, 70);
    c.fillOutlined(Rgb::bytes(180, 230, 120), 5);
    c.ellipse(440, top + 170, 30, 12);
    c.fill(Rgb::bytes(150, 210, 100));
    ring(true);
    ridge(c, {{{{1, 30, 0.2}}, {{3, 14, 1.7}}}}, top + 560, Rgb::bytes(170, 110, 170));
}

const std::vector<LayerPainter>& painters() {
    // Three entries per world, near to far, so night2 is at 3 * 3 + 1 = 10. Position is the only
    // link to the frame list.
    static const std::vector<LayerPainter> table = {desert1, desert2, desert3, beach1, beach2, beach3, forest1, forest2,
                                                    forest3, night1,  night2,  night3, mars1,  mars2,  mars3};
    return table;
}

} // namespace

std::vector<LooseSheet> drawBackdrops() {
    std::vector<LooseSheet> sheets;
    const auto& frames = backdropFrames();
    for (size_t i = 0; i < frames.size(); ++i) {
        const BackdropFrame& frame = frames[i];
        // Just the last sheet is compared, so the frames of one sheet must follow each other in
        // the list; a name that comes back later opens a second sheet.
        if (sheets.empty() || sheets.back().name != frame.sheet) {
            sheets.push_back({frame.sheet, {}});
        }
        Canvas canvas(W, H);
        // The index is not checked, so the frame list must not be longer than the painter table.
        painters()[i](canvas, frame.colorRect.y);
        clearOutside(canvas, frame.colorRect);
        sheets.back().images.push_back(canvas.finish(frame.name));
    }
    return sheets;
}

} // namespace zm::atlas
