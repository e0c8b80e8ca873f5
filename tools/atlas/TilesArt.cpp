#include "Art.hpp"
#include "Palette.hpp"

#include <cmath>

namespace zm::atlas {

namespace {

using palette::cream;
using palette::white;

LooseImage plainWhite() {
    Canvas c(16, 16);
    cairo_rectangle(c.cr(), 0, 0, 16, 16);
    c.setColor(white);
    cairo_fill(c.cr());
    return c.finish("white.png");
}

// Explosions, bursts and the circles of vector art scale this one up, so it is large and plain white.
LooseImage disc() {
    Canvas c(96, 96);
    c.circle(48, 48, 47.5);
    c.setColor(white);
    cairo_fill(c.cr());
    return c.finish("circle.png");
}

LooseImage softDisc() {
    Canvas c(96, 96);
    cairo_pattern_t* glow = cairo_pattern_create_radial(48, 48, 0, 48, 48, 48);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0);
    c.circle(48, 48, 48);
    cairo_set_source(c.cr(), glow);
    cairo_fill(c.cr());
    cairo_pattern_destroy(glow);
    return c.finish("circleBlur.png");
}

// A room drawn stretched over its 60-unit square: cream walls, a red awning, two lit windows.
LooseImage basicRoom() {
    Canvas c(120, 120);
    c.roundRect(3, 3, 114, 114, 8);
    c.fillOutlined(cream, 5);
    c.roundRect(3, 3, 114, 26, 8);
    c.fillOutlined(palette::red, 5);
    for (int i = 0; i < 2; ++i) {
        c.roundRect(20 + i * 48, 46, 32, 40, 5);
        c.fillOutlined(palette::windowLight, 4);
        c.strokeLine(36 + i * 48, 48, 36 + i * 48, 84, Canvas::ink(), 3);
    }
    return c.finish("room_basic.png");
}

void shine(Canvas& c, double cx, double cy, double r) {
    c.circle(cx, cy, r);
    c.setColor(white, 0.85);
    cairo_fill(c.cr());
}

// Shot boxes are their trimmed size: about 9 design units across.
LooseImage cannonBall(const std::string& id) {
    const Rgb accent = worldAccent(id);
    Canvas c(22, 22);
    c.circle(11, 11, 8.5);
    c.fillOutlined(accent, 2.5);
    shine(c, 8.5, 8, 2.4);
    return c.finish("bullet_cannon_" + id + ".png");
}

// The homing shot turns with its flight, so it is a round star that reads the same at every angle.
LooseImage seekerBall(const std::string& id) {
    const Rgb accent = worldAccent(id);
    Canvas c(26, 26);
    std::vector<std::pair<double, double>> star;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = (i % 2 == 0) ? 11.0 : 7.0;
        star.push_back({13 + r * std::sin(a), 13 - r * std::cos(a)});
    }
    c.polygon(star);
    c.fillOutlined(accent.lighter(0.2), 2.2);
    c.circle(13, 13, 4);
    c.fillOutlined(white, 1.5);
    return c.finish("bullet_cannon_seek_" + id + ".png");
}

LooseImage freezeBall() {
    Canvas c(24, 24);
    c.circle(12, 12, 9.5);
    c.fillOutlined(palette::ice, 2.5);
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        c.strokeLine(12 - 6 * std::cos(a), 12 - 6 * std::sin(a), 12 + 6 * std::cos(a), 12 + 6 * std::sin(a), white, 2);
    }
    return c.finish("bullet_freeze.png");
}

// A round sea-mine in the world's colour; open, its studs stand out and its eye lights up.
LooseImage mine(const std::string& id, bool open) {
    const Rgb accent = worldAccent(id);
    // Both states share one canvas, so the open mine stays centred where the closed one lay.
    Canvas c(46, 46);
    const double studOut = open ? 17.5 : 14.0;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        c.circle(23 + studOut * std::cos(a), 23 + studOut * std::sin(a), open ? 3.2 : 2.6);
        c.fillOutlined(accent.darker(0.35), 1.8);
    }
    c.circle(23, 23, 12);
    c.fillOutlined(accent, 2.5);
    c.circle(23, 23, 4.5);
    c.fillOutlined(open ? Rgb::bytes(255, 60, 50) : accent.darker(0.5), 1.8);
    shine(c, 18.5, 18, 2.5);
    return c.finish((open ? "mine_open_" : "mine_closed_") + id + ".png");
}

// The hotel picture of the menus: a dark hotel against the sky, a tower between two wings, lit windows, a
// striped awning over the door and a sign and flag in the world's colour. Its height also sets where the title
// floats, so it keeps the height of 48 and grows only in width.
LooseImage silhouette(const std::string& id) {
    const Rgb accent = worldAccent(id);
    const Rgb body = Canvas::ink().lighter(0.12);
    const Rgb trim = Canvas::ink().lighter(0.3);
    Canvas c(72, 48);
    // Flag on the tower's mast.
    c.roundRect(35, 0, 2, 9, 1);
    c.fill(trim);
    c.polygon({{37, 1}, {45, 3.5}, {37, 6}});
    c.fill(accent);
    // The tower with its sign, then the two wings.
    c.roundRect(22, 9, 28, 39, 2);
    c.fill(body);
    c.roundRect(19, 8, 34, 4, 1.5);
    c.fill(trim);
    c.roundRect(25, 13, 22, 5, 1.5);
    c.fill(accent);
    c.roundRect(3, 23, 21, 25, 2);
    c.fill(body);
    c.roundRect(48, 23, 21, 25, 2);
    c.fill(body);
    c.roundRect(1, 21, 25, 3, 1.5);
    c.fill(trim);
    c.roundRect(46, 21, 25, 3, 1.5);
    c.fill(trim);
    // Windows: the tower's four floors and the wings' three, some dark.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            if ((row * 3 + col) % 5 != 2) {
                cairo_rectangle(c.cr(), 26 + col * 8, 20 + row * 5.5, 4, 3);
            }
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
            if ((row * 2 + col) % 3 != 1) {
                cairo_rectangle(c.cr(), 7 + col * 8, 27 + row * 6.5, 5, 3.5);
                cairo_rectangle(c.cr(), 53 + col * 8, 27 + row * 6.5, 5, 3.5);
            }
        }
    }
    c.setColor(palette::windowLight);
    cairo_fill(c.cr());
    // The door under a striped awning.
    c.roundRect(31, 41, 10, 7, 1);
    c.setColor(palette::windowLight);
    cairo_fill(c.cr());
    for (int stripe = 0; stripe < 4; ++stripe) {
        c.roundRect(28 + stripe * 4, 38, 4, 3, 1);
        c.fill(stripe % 2 == 0 ? accent : Rgb::bytes(245, 240, 230));
    }
    return c.finish("silhouette_" + id + ".png");
}

LooseImage feather(int variant) {
    Canvas c(28, 14);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 2, 7);
    cairo_curve_to(cr, 8, variant == 1 ? 0 : 1, 20, 1, 26, 6);
    cairo_curve_to(cr, 20, 13, 8, 13, 2, 7);
    cairo_close_path(cr);
    c.fillOutlined(white, 1.6);
    c.strokeLine(3, 7, 24, 6.5, palette::grey, 1.2);
    return c.finish("feather_" + std::to_string(variant) + ".png");
}

LooseImage smash() {
    Canvas c(32, 32);
    std::vector<std::pair<double, double>> burst;
    for (int i = 0; i < 18; ++i) {
        const double a = i * M_PI / 9;
        const double r = (i % 2 == 0) ? 14.5 : 7.5 + (i % 3);
        burst.push_back({16 + r * std::sin(a), 16 - r * std::cos(a)});
    }
    c.polygon(burst);
    c.fillOutlined(white, 2);
    return c.finish("smash.png");
}

LooseImage snowflake() {
    Canvas c(26, 26);
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        const double dx = 10.2 * std::cos(a), dy = 10.2 * std::sin(a);
        c.strokeLine(13 - dx, 13 - dy, 13 + dx, 13 + dy, palette::ice.darker(0.3), 4.5);
    }
    for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        const double dx = 10 * std::cos(a), dy = 10 * std::sin(a);
        c.strokeLine(13 - dx, 13 - dy, 13 + dx, 13 + dy, white, 2.2);
    }
    return c.finish("freeze_flake.png");
}

LooseImage healCross() {
    Canvas c(24, 24);
    c.polygon(
        {{9, 2}, {15, 2}, {15, 9}, {22, 9}, {22, 15}, {15, 15}, {15, 22}, {9, 22}, {9, 15}, {2, 15}, {2, 9}, {9, 9}});
    c.fillOutlined(white, 2);
    return c.finish("heal_cross.png");
}

// The money display's dollar sign and the rent particles: a green "$" with the dark outline.
LooseImage dollar() {
    Canvas c(22, 30);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 16.5, 9);
    cairo_curve_to(cr, 15, 5, 6, 5, 6, 10);
    cairo_curve_to(cr, 6, 15, 16, 14, 16, 20);
    cairo_curve_to(cr, 16, 25, 7, 25, 5.5, 21);
    cairo_move_to(cr, 11, 4);
    cairo_line_to(cr, 11, 26);
    cairo_set_line_width(cr, 7);
    c.setColor(Canvas::ink());
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3.2);
    c.setColor(Rgb::bytes(120, 220, 90));
    cairo_stroke(cr);
    return c.finish("money_particle.png");
}

// The wave bar's bellhop, two steps of a walk carrying a suitcase.
LooseImage bellhop(int step) {
    Canvas c(34, 46);
    const double swing = step == 1 ? 4 : -4;
    c.strokeLine(15, 30, 15 - swing, 42.5, Canvas::ink(), 5);
    c.strokeLine(19, 30, 19 + swing, 42.5, Canvas::ink(), 5);
    c.roundRect(9, 16, 16, 17, 4);
    c.fillOutlined(palette::red, 2);
    c.strokeLine(17, 18, 17, 31, palette::gold, 1.5);
    c.roundRect(22, 25, 10, 9, 2);
    c.fillOutlined(palette::brown, 2);
    c.circle(17, 10, 6);
    c.fillOutlined(palette::skin, 2);
    c.roundRect(11, 2, 12, 5, 1.5);
    c.fillOutlined(palette::red, 2);
    return c.finish("bellhop_" + std::to_string(step) + ".png");
}

} // namespace

std::vector<LooseImage> drawTiles() {
    std::vector<LooseImage> tiles;
    tiles.push_back(plainWhite());
    tiles.push_back(disc());
    tiles.push_back(softDisc());
    tiles.push_back(basicRoom());
    tiles.push_back(freezeBall());
    for (const std::string& id : worldIds()) {
        tiles.push_back(cannonBall(id));
        tiles.push_back(seekerBall(id));
        tiles.push_back(mine(id, false));
        tiles.push_back(mine(id, true));
        tiles.push_back(silhouette(id));
    }
    tiles.push_back(feather(1));
    tiles.push_back(feather(2));
    tiles.push_back(smash());
    tiles.push_back(snowflake());
    tiles.push_back(healCross());
    tiles.push_back(dollar());
    tiles.push_back(bellhop(1));
    tiles.push_back(bellhop(2));
    return tiles;
}

} // namespace zm::atlas
