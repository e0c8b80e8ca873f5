/*
 * Paints defence rooms, turrets and bolts as Canvas pictures, with size, colour and added parts
 * chosen by level, state flag, frame or room stem. The paint functions draw on a canvas the caller
 * supplies, and the functions that return a Canvas make one, usually by calling a paint function.
 * Rooms are laid out in a 120 by 120 square, while turrets, tubes and covers are drawn around the
 * origin, with barrels pointing to -y. Statement order is stacking order, so moving a call changes
 * what hides what.
 */
#include "Art.hpp"
#include "Pieces.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zm::art {

namespace {

constexpr double kPi = std::numbers::pi;

// A barrel from the pivot up to -len, with a muzzle band.
void barrel(Canvas& c, double x, double w, double len, Color body, Color band) {
    c.orect(x - w / 2, -len, w, len, body, 2.5);
    c.rect(x - w / 2 + 2, -len + 2, w * 0.3, len - 4, lighter(body, 0.35));
    c.orect(x - w / 2 - 2, -len - 2, w + 4, 7, band, 2.5);
}

void rivetRing(Canvas& c, double r, int n, Color color) {
    for (int i = 0; i < n; ++i) {
        // Centred on the origin with the first rivet on +x, so other centres need a pushed
        // translation.
        const double a = i * 2 * kPi / n;
        c.circle(std::cos(a) * r, std::sin(a) * r, 2, color);
    }
}

// A jagged bolt running down +y from the origin to len; core and glow are parallelograms cut level.
void bolt(Canvas& c, double len, int seed, Color glow, Color core, double glowWidth) {
    std::vector<Pt> nodes{{0, 0}};
    const int steps = 6;
    for (int i = 1; i < steps; ++i) {
        // A sine of node and seed gives a fixed sideways shift within 7 units, so the same seed
        // repeats the same zigzag. The first and last nodes stay at x = 0.
        const double jitter = std::sin((i + 1) * (seed + 2) * 1.7) * 7;
        nodes.push_back({jitter, len * i / steps});
    }
    nodes.push_back({0, len});
    // The whole glow goes down before the core, which must lie on top. Adjacent pieces share one
    // level edge, so the 0.6 glow neither gaps nor doubles at the joints.
    for (int pass = 0; pass < 2; ++pass) {
        const double w = pass == 0 ? glowWidth / 2 : 2;
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            const Pt a = nodes[i], b = nodes[i + 1];
            c.quad({a.x - w, a.y}, {a.x + w, a.y}, {b.x + w, b.y}, {b.x - w, b.y}, pass == 0 ? glow : core,
                   pass == 0 ? 0.6 : -1);
        }
    }
}

} // namespace

void paintCannonBase(Canvas& c, const Palette& p) {
    roomShell(c, mix(p.wall, p.metal, 0.35), p.trim, p.floor);
    const Color plate = darker(mix(p.wall, p.metal, 0.35), 0.12);
    for (double x : {8.0, 62.0}) {
        c.rect(x, 22, 50, 34, plate);
        c.circle(x + 4, 26, 1.8, kInk);
        c.circle(x + 46, 26, 1.8, kInk);
    }
    hazard(c, 4, 98, 112, 6);
    for (double x : {14.0, 34.0, 86.0, 106.0}) {
        c.oellipse(x, 92, 11, 6, rgb(190, 170, 120), 2);
    }
    c.oline({60, 60}, {60, 96}, 18, darker(p.metal, 0.2), 3);
    c.ocircle(60, 60, 30, darker(p.metal, 0.35), 3);
    c.circle(60, 60, 24, darker(p.metal, 0.55));
    // rivetRing works around the origin; radius 27 puts the rivets midway across the rim between
    // the discs of 24 and 30.
    c.push(Affine::translate(60, 60));
    rivetRing(c, 27, 10, p.metal);
    c.pop();
}

void paintCannonTurret(Canvas& c, const Palette& p, int level) {
    const Color body = mix(p.trim, p.metal, 0.35);
    const Color band = level == 5 ? kGold : p.accent;
    const double len = 30 + 4 * level;
    c.ocircle(0, 0, 15 + 2 * level, darker(body, 0.2), 3);
    if (level <= 3) {
        barrel(c, 0, 7 + 2.5 * level, len, body, band);
    } else if (level == 4) {
        // Twin barrels span 2.5 to 11.5 on either side, so their 2.5 outlines just meet at x = 0.
        barrel(c, -7, 9, len, body, band);
        barrel(c, 7, 9, len, body, band);
    } else {
        barrel(c, -11, 8, len - 6, body, band);
        barrel(c, 11, 8, len - 6, body, band);
        // Drawn last since it overlaps the side barrels' outlines; at level 5 it is 54 long
        // against their 44.
        barrel(c, 0, 11, len + 4, body, band);
    }
    c.ocircle(0, 0, 10 + level, body, 3);
    c.circle(-3, -3, 3 + level * 0.5, lighter(body, 0.5));
    if (level >= 3) {
        // The ring falls between the hub and the base disc: at level 3 it has radius 18, with the
        // inked hub reaching 16 and the disc 21.
        rivetRing(c, 12 + 2 * level, 6 + level, darker(body, 0.5));
    }
    if (level >= 4) {
        // The homing eye.
        c.ocircle(0, 6, 5, kRed, 2);
        c.circle(-1.5, 4.5, 1.5, kWhite);
    }
}

Canvas laserTurret(const Palette& p, int level) {
    Canvas c(120, 120);
    const double len = 30 + 4 * level, w = 8 + 2 * level;
    c.ocircle(0, 0, 15 + 2 * level, mix(p.trim, kIce, 0.3), 3);
    if (level >= 3) {
        c.oquad({-w / 2, -6}, {-w / 2 - 8, -len * 0.45}, {-w / 2 - 3, -len * 0.5}, {-w / 2, -len * 0.35}, kWhite, 2.5);
        c.oquad({w / 2, -6}, {w / 2, -len * 0.35}, {w / 2 + 3, -len * 0.5}, {w / 2 + 8, -len * 0.45}, kWhite, 2.5);
    }
    const auto prong = [&](double x) {
        c.oquad({x - w / 2, 0}, {x + w / 2, 0}, {x + w / 4, -len}, {x - w / 4, -len}, kIce, 2.5);
        c.quad({x - w / 4, -4}, {x - w / 8, -4}, {x - w / 12, -len + 4}, {x - w / 6, -len + 4}, kWhite);
        c.oquad({x, -len - 12}, {x + w / 3 + 2, -len}, {x, -len + 8}, {x - w / 3 - 2, -len}, lighter(kIce, 0.5), 2.5);
    };
    if (level == 5) {
        prong(-8);
        prong(8);
    } else {
        prong(0);
    }
    c.ocircle(0, 0, 9 + level, p.accent, 3);
    snowflake(c, 0, 0, 5 + level, kWhite);
    return c;
}

void paintMineTube(Canvas& c, const Palette& p, int level) {
    // A mortar that flares toward its mouth; a level's bands count up its strength.
    const double w = 16 + 3 * level, len = 34 + 4 * level, mouth = w + 6;
    const Color body = darker(mix(p.trim, p.metal, 0.5), 0.1);
    c.oquad({-w / 2, 6}, {w / 2, 6}, {mouth / 2, -len}, {-mouth / 2, -len}, body, 3);
    c.quad({-w / 2 + 3, 4}, {-w / 2 + 3 + w * 0.2, 4}, {-mouth / 2 + 3 + w * 0.2, -len + 2}, {-mouth / 2 + 3, -len + 2},
           lighter(body, 0.3));
    for (int i = 0; i < level; ++i) {
        // half follows the sloping side, from w / 2 at y = 6 to mouth / 2 at y = -len. Level 1,
        // first band: y = -26, so half = 9.5 + 3 * 32 / 44, about 11.7.
        const double y = -len + 12 + i * 6, half = w / 2 + (mouth - w) / 2 * (6 - y) / (6 + len);
        c.rect(-half, y, 2 * half, 3, p.accent);
    }
    c.oellipse(0, -len, mouth / 2 + 2, 5, darker(body, 0.3), 3);
    c.ellipse(0, -len, mouth / 2 - 3, 2.5, kInk);
}

void paintMineCover(Canvas& c, const Palette& p, int level) {
    const double r = 18 + 2 * level;
    c.ocircle(0, 0, r, p.trim, 3);
    c.circle(0, 0, r - 5, lighter(p.trim, 0.15));
    // r - 2.5 is the middle of the 5-wide rim left by the inner disc; the count grows from 8 at
    // level 1 to 16 at level 5.
    rivetRing(c, r - 2.5, 6 + 2 * level, darker(p.trim, 0.45));
    mine(c, 0, 0, 6 + level, p.metal, level >= 4);
    if (level == 5) {
        c.star(0, r - 2, 5, kGold);
    }
}

void paintHealBase(Canvas& c, const Palette& p) {
    const Color tile = mix(p.wall, kWhite, 0.6);
    roomShell(c, tile, p.trim, mix(p.floor, kWhite, 0.4));
    for (double x = 18; x < 116; x += 16) {
        c.rect(x, 19, 1.5, 79, darker(tile, 0.1));
    }
    for (double y = 34; y < 98; y += 16) {
        c.rect(4, y, 112, 1.5, darker(tile, 0.1));
    }
    // Heart monitor on a stand and a hospital bed.
    c.orect(92, 56, 20, 16, rgb(40, 50, 60), 2.5);
    c.line({94, 64}, {99, 64}, 1.5, rgb(120, 255, 140));
    c.line({99, 64}, {102, 58}, 1.5, rgb(120, 255, 140));
    c.line({102, 58}, {105, 70}, 1.5, rgb(120, 255, 140));
    c.line({105, 70}, {110, 64}, 1.5, rgb(120, 255, 140));
    c.orect(100, 72, 4, 24, kSteel, 2);
    c.orect(12, 80, 74, 10, kWhite, 2.5);
    c.orect(12, 76, 16, 8, kWhite, 2);
    c.orect(30, 78, 56, 8, p.accent, 2);
    c.orect(12, 90, 4, 8, kSteel, 2);
    c.orect(82, 90, 4, 8, kSteel, 2);
}

void paintHealLamp(Canvas& c, int level, bool on) {
    const double r = 11 + 2 * level;
    const Pt centre{60, 42};
    if (on) {
        c.circle(centre.x, centre.y, r + 14, rgb(255, 150, 150), 0.35);
        if (level >= 3) {
            for (int i = 0; i < 8; ++i) {
                // The extra eighth of pi turns the eight rays by 22.5 degrees, so none points
                // straight up, down or sideways. They end at r + 12, inside the glow of r + 14.
                const double a = i * kPi / 4 + kPi / 8;
                c.line({centre.x + std::cos(a) * (r + 4), centre.y + std::sin(a) * (r + 4)},
                       {centre.x + std::cos(a) * (r + 12), centre.y + std::sin(a) * (r + 12)}, 3, kGold);
            }
        }
    }
    if (level == 5) {
        c.ocircle(centre.x, centre.y, r + 4, on ? kGold : darker(kGold, 0.35), 3);
    }
    crossBadge(c, centre.x, centre.y, r, on ? kRed : rgb(140, 80, 84), on ? kWhite : rgb(190, 186, 186));
    if (level >= 2) {
        // Wall mount.
        c.orect(centre.x - 3, centre.y - r - 8, 6, 6, kSteel, 1.5);
    }
    if (level >= 4) {
        // Sirens.
        for (double side : {-1.0, 1.0}) {
            const Color light = side < 0 ? rgb(255, 70, 70) : rgb(80, 150, 255);
            // side is -1 or 1 and picks both position and colour: at level 5, r is 21 and the
            // sirens stand 37 left and right of the centre.
            const Pt s{centre.x + side * (r + 16), centre.y - 6};
            if (on) {
                c.circle(s.x, s.y, 11, light, 0.35);
            }
            c.orect(s.x - 6, s.y, 12, 6, kSteel, 2);
            c.oellipse(s.x, s.y, 5, 7, on ? light : darker(light, 0.55), 2);
        }
    }
}

void paintOneShotRoom(Canvas& c, const Palette& p, std::string_view stem) {
    // Stems are matched whole, trailing underscore included. One that matches none of the four
    // tested here gets the darkened wall and eight bullets.
    const bool freeze = stem == "freeze_room_";
    const bool red = stem == "halo_room_2_";
    const Color wall = freeze ? mix(p.wall, kIce, 0.55) : (red ? mix(p.wall, kRed, 0.35) : darker(p.wall, 0.12));
    roomShell(c, wall, p.trim, p.floor);
    hazard(c, 4, 98, 112, 8);
    const Pt centre{60, 58};
    if (freeze) {
        for (double x = 4; x + 12 <= 116; x += 12) {
            c.quad({x, 19}, {x + 12, 19}, {x + 8, 26}, {x + 5, 30}, kWhite);
        }
        c.circle(centre.x, centre.y, 34, kWhite, 0.4);
        snowflake(c, centre.x, centre.y, 28, kIce);
        return;
    }
    if (stem == "missile_room_") {
        c.orect(14, 90, 92, 6, kSteel, 2.5);
        for (double x : {32.0, 60.0, 88.0}) {
            const double top = x == 60 ? 26 : 36;
            c.oquad({x - 8, 86}, {x - 14, 96}, {x + 14, 96}, {x + 8, 86}, kRed, 2);
            c.orect(x - 8, top + 12, 16, 86 - top - 12, kWhite, 2.5);
            c.oquad({x - 8, top + 12}, {x, top}, {x, top}, {x + 8, top + 12}, kRed, 2.5);
            c.rect(x - 8, top + 30, 16, 5, p.accent);
        }
        return;
    }
    const int n = red ? 12 : 8;
    const double ring = red ? 36 : 34;
    for (int i = 0; i < n; ++i) {
        const double a = i * 2 * kPi / n;
        // Sine for x and minus cosine for y start at the top and go clockwise: with n = 8, i = 2
        // lands at (94, 58).
        const Pt at{centre.x + std::sin(a) * ring, centre.y - std::cos(a) * ring};
        if (stem == "halo_room_mine_") {
            // Keeps i = 0, 2, 4 and 6 of the eight, so mines sit at top, right, bottom and left.
            if (i % 4 == 0 || i % 4 == 2) {
                mine(c, at.x, at.y, 7, p.metal, false);
            }
        } else {
            // Turn first, then move: the other order would swing the offset around the canvas
            // origin. The bullet's local -y then points away from the centre.
            c.push(Affine::rotate(a).then(Affine::translate(at.x, at.y)));
            bullet(c, 0, 0, 16, red ? kGold : p.accent);
            c.pop();
        }
    }
    roundBomb(c, centre.x, centre.y + 4, red ? 20 : 17);
}

Canvas healBolt(int frame) {
    Canvas c(24, 120);
    bolt(c, 120, frame, rgb(150, 255, 170), kWhite, 12);
    for (int i = 0; i < 3; ++i) {
        // Fixed strides modulo 80 scatter the crosses over y = 20 to 99 and shift them from frame
        // to frame: frame 1 gives 57, 98 and 59.
        const double y = 20 + ((frame * 37 + i * 41) % 80);
        crossBadge(c, (i - 1) * 6.0, y, 4, kRed, kWhite);
    }
    return c;
}

Canvas alienBolt(int frame) {
    Canvas c(24, 120);
    // Grows by 24 a frame: at frame 0 only the ball at the origin shows, at frame 5 the tip
    // reaches 120.
    const double len = 120.0 * frame / 5;
    bolt(c, len, frame * 3, rgb(240, 90, 255), rgb(220, 255, 140), 10 + frame);
    c.ocircle(0, len, 3 + frame, rgb(220, 255, 140), 2);
    return c;
}

Canvas cannonBase(const Palette& p) {
    Canvas c(120, 120);
    paintCannonBase(c, p);
    return c;
}

Canvas cannonTurret(const Palette& p, int level) {
    Canvas c(120, 120);
    paintCannonTurret(c, p, level);
    return c;
}

Canvas mineTube(const Palette& p, int level) {
    Canvas c(120, 120);
    paintMineTube(c, p, level);
    return c;
}

Canvas mineCover(const Palette& p, int level) {
    Canvas c(120, 120);
    paintMineCover(c, p, level);
    return c;
}

Canvas healBase(const Palette& p) {
    Canvas c(120, 120);
    paintHealBase(c, p);
    return c;
}

Canvas healLamp(int level, bool on) {
    Canvas c(120, 120);
    paintHealLamp(c, level, on);
    return c;
}

// The stem is only compared while painting, so its characters need not outlive this call.
Canvas oneShotRoom(const Palette& p, std::string_view stem) {
    Canvas c(120, 120);
    paintOneShotRoom(c, p, stem);
    return c;
}

} // namespace zm::art
