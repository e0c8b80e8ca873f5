/*
 * Draws the rentable rooms, the hotel front and the paved strip, each from the colours of one
 * Palette. rentableRoom and hotel make a canvas of fixed size and hand it to a painter, while
 * baseTop draws straight onto its own. Later shapes cover earlier ones, so the order of calls
 * decides what hides what. Keeping the painters apart from their canvases lets them run under a
 * pushed transform, as Story.cpp does with paintHotel. Level picks the furniture, look picks wall
 * colour, wallpaper, floor and mirroring, and the palette id picks the hotel's roof.
 */
#include "Art.hpp"
#include "Pieces.hpp"

#include <algorithm>
#include <cmath>

namespace zm::art {

namespace {

// The first pass draws the whole shape 2.5 units larger in ink and the second draws it at true
// size in the fill. That leaves an outline around the heart as a whole; outlining the three parts
// one by one would put ink seams across it. With r 12 the lobes have radius 6.6, and 9.1 in ink.
void heart(Canvas& c, double cx, double cy, double r, Color fill) {
    for (int pass = 0; pass < 2; ++pass) {
        const double g = pass == 0 ? 2.5 : 0;
        const Color col = pass == 0 ? kInk : fill;
        c.circle(cx - 0.5 * r, cy, 0.55 * r + g, col);
        c.circle(cx + 0.5 * r, cy, 0.55 * r + g, col);
        c.quad({cx - 1.05 * r - g, cy + 0.12 * r}, {cx, cy - 0.3 * r}, {cx + 1.05 * r + g, cy + 0.12 * r},
               {cx, cy + 1.1 * r + g}, col);
    }
}

// Look 1 and any value outside 2 to 4 keep the palette's own wall colour.
Color lookWall(const Palette& p, int look) {
    switch (look) {
    case 2:
        return lighter(p.wall, 0.18);
    case 3:
        return mix(p.wall, p.accent, 0.18);
    case 4:
        return darker(p.wall, 0.1);
    default:
        return p.wall;
    }
}

// The ink is a darker shade of the wall passed in, so the pattern follows the tint from lookWall.
void wallpaper(Canvas& c, Color wall, int look) {
    const Color ink = darker(wall, 0.12);
    switch (look) {
    case 2:
        // Stripes start at x 10, 24 and so on up to 108; the last ends at 113, inside the wall's
        // right edge at 116.
        for (double x = 10; x < 116; x += 14) {
            c.rect(x, 19, 5, 79, ink);
        }
        break;
    case 3:
        for (double y = 28; y < 96; y += 16) {
            // Shifts alternate rows by half the spacing. Row y 28 gives 28 / 16 = 1, which is odd,
            // so it starts at x 20; row y 44 gives 2 and starts at x 12. The cast is needed
            // because % does not work on doubles.
            for (double x = 12 + (static_cast<int>(y) / 16 % 2) * 8; x < 114; x += 16) {
                c.circle(x, y, 2.5, ink);
            }
        }
        break;
    case 4:
        for (double y = 30; y < 96; y += 20) {
            for (double x = 14; x < 114; x += 20) {
                c.quad({x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}, ink);
            }
        }
        break;
    default:
        c.rect(4, 66, 112, 4, ink);
        break;
    }
}

// The floor strip by look: planks, tiles, a runner or boards; the health bar covers its lower part.
void floorPattern(Canvas& c, Color floor, int look) {
    const Color line = darker(floor, 0.25);
    switch (look) {
    case 1:
        // Seams fall at x 20, 44, 68 and 92; the bound keeps a fifth off the right frame.
        for (double x = 20; x < 116; x += 24) {
            c.rect(x, 101, 2, 15, line);
        }
        break;
    case 2:
        for (double x = 4; x < 116; x += 16) {
            // Only the lighter tile of each pair is drawn, and the 8 units between two tiles keep
            // the floor already there.
            c.rect(x, 101, 8, 7, lighter(floor, 0.2));
        }
        break;
    case 3:
        c.rect(4, 103, 112, 6, mix(floor, kRed, 0.35));
        break;
    default:
        c.rect(4, 106, 112, 2, line);
        break;
    }
}

// The foot is at x and the head at x + w. headH is measured up from y 96 and the mattress top is
// at y 78, so a headboard rises above the mattress only when headH is over 18. It is drawn first
// because the mattress has to cover its lower part.
void bed(Canvas& c, double x, double w, Color frame, Color blanket, double headH) {
    c.orect(x + w - 8, 96 - headH, 8, headH, frame, 2.5);
    c.orect(x, 78, w, 14, kCream, 2.5);
    c.orect(x, 84, w - 10, 12, blanket, 2.5);
    c.oellipse(x + w - 20, 78, 10, 6, kWhite, 2);
    c.orect(x, 92, 5, 6, frame, 2);
    c.orect(x + w - 8, 92, 5, 6, frame, 2);
}

void furnitureLevel1(Canvas& c, const Palette& p) {
    // Bare bulb, mattress on the floor, plastic over the window, a crack and a bucket.
    c.line({84, 19}, {84, 34}, 2, kInk);
    c.ocircle(84, 38, 5, rgb(255, 250, 190), 2);
    c.orect(54, 88, 54, 10, rgb(210, 205, 180), 2.5);
    c.rect(58, 90, 8, 3, rgb(180, 170, 140));
    // Lies over the window that paintRentableRoom drew at x 14 to 50 and y 26 to 64 before calling
    // here.
    c.quad({14, 26}, {52, 24}, {50, 66}, {16, 62}, kWhite, 0.55);
    c.line({96, 50}, {104, 60}, 1.5, darker(p.wall, 0.45));
    c.line({104, 60}, {99, 70}, 1.5, darker(p.wall, 0.45));
    c.oquad({22, 84}, {36, 84}, {34, 98}, {24, 98}, kSteel, 2);
}

void furnitureLevel2(Canvas& c, const Palette& p) {
    bed(c, 58, 52, p.trim, rgb(120, 170, 220), 20);
    // Radiator with a coin slot, coffee machine on a shelf.
    c.orect(14, 76, 34, 20, kSteel, 2.5);
    // Four fins, at x 19, 26, 33 and 40, inside the radiator body that ends at x 48.
    for (double x = 19; x < 46; x += 7) {
        c.rect(x, 78, 3, 16, darker(kSteel, 0.3));
    }
    c.orect(38, 70, 8, 6, kGold, 1.5);
    c.orect(86, 42, 26, 4, p.trim, 2);
    c.orect(92, 26, 14, 16, rgb(60, 50, 60), 2);
    c.orect(95, 34, 8, 8, kWhite, 1.5);
}

void furnitureLevel3(Canvas& c, const Palette& p) {
    bed(c, 52, 58, p.trim, p.accent, 28);
    c.orect(70, 28, 30, 22, p.trim, 2.5);
    c.rect(73, 31, 24, 16, lighter(p.glass, 0.3));
    c.quad({75, 45}, {83, 35}, {89, 42}, {95, 45}, p.accent);
    c.orect(30, 82, 16, 16, p.trim, 2);
    c.oquad({32, 66}, {44, 66}, {48, 78}, {28, 78}, kCream, 2);
    c.rect(37, 78, 2, 4, kInk);
}

// The palette is taken only to match the other levels; the colours here are fixed, so this
// furniture looks the same in every world.
void furnitureLevel4(Canvas& c, const Palette& p) {
    const Color rose = rgb(236, 90, 130);
    // Drawn before the bed, whose pillow then overlaps its foot. The headboard of 14 stays below
    // the mattress top, so the heart is what rises at the head end.
    heart(c, 98, 62, 12, rose);
    bed(c, 52, 58, rose, rgb(255, 170, 190), 14);
    for (Pt petal : {Pt{60, 80}, Pt{72, 82}, Pt{86, 79}, Pt{66, 86}}) {
        c.circle(petal.x, petal.y, 2.5, kRed);
    }
    // Champagne in a bucket.
    c.orect(22, 82, 16, 16, kSteel, 2);
    c.oquad({28, 60}, {32, 60}, {34, 82}, {26, 82}, rgb(40, 110, 60), 2);
    c.rect(27, 58, 6, 4, kGold);
    (void)p;
}

// As in level 4, the palette goes unused and the colours are fixed.
void furnitureLevel5(Canvas& c, const Palette& p) {
    // Chandelier.
    c.line({70, 19}, {70, 28}, 2, kGold);
    c.orect(54, 28, 32, 5, kGold, 2);
    for (double x : {56.0, 70.0, 84.0}) {
        c.ocircle(x, 36, 3.5, rgb(255, 250, 200), 1.5);
    }
    // Canopy bed with gold posts, velvet and a carpet.
    const Color velvet = rgb(150, 30, 70);
    c.orect(48, 48, 62, 6, velvet, 2.5);
    c.orect(48, 48, 4, 48, kGold, 2);
    c.orect(106, 48, 4, 48, kGold, 2);
    // From x 52 with width 54 the bed fits exactly between the posts, which cover 48 to 52 and 106
    // to 110.
    bed(c, 52, 54, kGold, velvet, 20);
    c.oellipse(34, 100, 24, 4, rgb(200, 60, 60), 2);
    // Golden tap on a basin.
    c.orect(18, 74, 26, 8, kWhite, 2);
    c.orect(24, 64, 4, 10, kGold, 1.5);
    c.orect(24, 62, 12, 4, kGold, 1.5);
    (void)p;
}

} // namespace

void paintRentableRoom(Canvas& c, const Palette& p, int level, int look) {
    const Color wall = lookWall(p, look);
    // Only the shell gets the dimmed wall of level 1; the tint itself stays in wall for the
    // wallpaper.
    roomShell(c, level == 1 ? darker(wall, 0.06) : wall, level == 5 ? darker(p.trim, 0.15) : p.trim, p.floor);
    floorPattern(c, p.floor, look);
    const bool mirror = look % 2 == 0;
    if (mirror) {
        // Even looks are flipped by x' = 120 - x, so the window at 14 to 50 lands at 70 to 106.
        // Shell and floor are already down and stay as they are. The pop below has to run under
        // the same condition, or the stars would be flipped too.
        c.push({-1, 0, 0, 1, 120, 0});
    }
    // Level 1 keeps a bare wall, so its looks differ in tint, floor and mirroring.
    if (level > 1) {
        wallpaper(c, wall, look);
    }
    window(c, 14, 26, 36, 38, p.glass, level == 5 ? kGold : p.trim);
    switch (level) {
    case 1:
        furnitureLevel1(c, p);
        break;
    case 2:
        furnitureLevel2(c, p);
        break;
    case 3:
        furnitureLevel3(c, p);
        break;
    case 4:
        furnitureLevel4(c, p);
        break;
    // Any level outside 1 to 4 gets this furniture, but the gold window frame depends on level
    // being exactly 5.
    default:
        furnitureLevel5(c, p);
        break;
    }
    if (mirror) {
        c.pop();
    }
    starRow(c, 60, 10, level, 3.6);
}

// Fills a box of 120 by 240 with its base at y 240, the size hotelAt counts on when it puts the
// hotel on the ground. An id that matches none of the four names gets the dome and the antenna.
void paintHotel(Canvas& c, const Palette& p) {
    const std::string_view id = p.id;
    c.rect(0, 0, 120, 240, kInk);
    c.rect(4, 34, 112, 202, p.wall);
    // Roof by world: flat adobe beams, striped awning, pine roof, gothic spires, a dome.
    if (id == "pink") {
        c.rect(4, 4, 112, 30, p.trim);
        for (double x = 10; x < 112; x += 18) {
            c.orect(x, 30, 8, 8, rgb(140, 90, 60), 2);
        }
    } else if (id == "blue") {
        c.rect(4, 4, 112, 30, kWhite);
        for (double x = 4; x < 116; x += 16) {
            c.rect(x, 4, 8, 30, p.trim);
        }
    } else if (id == "orange") {
        c.rect(4, 4, 112, 30, p.bottom);
        for (double x = 8; x < 116; x += 12) {
            c.quad({x, 34}, {x + 6, 4}, {x + 8, 4}, {x + 2, 34}, darker(p.bottom, 0.25));
        }
    } else if (id == "night") {
        c.rect(4, 4, 112, 30, p.trim);
        for (double x : {20.0, 60.0, 100.0}) {
            c.quad({x - 10, 34}, {x - 2, 6}, {x + 2, 6}, {x + 10, 34}, darker(p.trim, 0.3));
            c.circle(x, 20, 3, p.accent);
        }
    } else {
        c.rect(4, 4, 112, 30, p.trim);
        // The ellipse reaches down to y 60, over the wall; the sign drawn next covers most of that
        // lower half.
        c.ellipse(60, 34, 40, 26, lighter(p.glass, 0.3));
        c.ellipse(50, 26, 12, 8, kWhite, 0.6);
    }
    // Sign with five stars.
    c.oround(22, 42, 76, 22, 6, darker(p.accent, 0.45), 3);
    starRow(c, 60, 53, 5, 5);
    // Upper floor windows.
    for (double x : {14.0, 46.0, 78.0}) {
        window(c, x, 76, 28, 34, p.glass, p.trim);
    }
    c.orect(4, 118, 112, 6, p.trim, 0);
    // Ground floor: windows, awning, door with a knob and a welcome mat.
    window(c, 12, 140, 24, 30, p.glass, p.trim);
    window(c, 84, 140, 24, 30, p.glass, p.trim);
    for (double x = 38; x < 82; x += 11) {
        // Strips start at x 38, 49, 60 and 71, the first two in the accent and the last two in
        // white. Each is 2 units wider on both sides at the bottom.
        c.oquad({x, 134}, {x + 11, 134}, {x + 13, 150}, {x - 2, 150}, x < 60 ? p.accent : kWhite, 1.5);
    }
    c.orect(44, 156, 32, 64, darker(p.trim, 0.2), 3);
    c.rect(48, 160, 24, 26, p.glass);
    c.ocircle(70, 196, 3, kGold, 1.5);
    c.rect(4, 220, 112, 16, p.floor);
    c.orect(38, 222, 44, 6, kRed, 1.5);
    // World touches beside the door.
    if (id == "pink") {
        c.orect(18, 190, 10, 30, rgb(90, 170, 80), 2.5);
        c.orect(10, 198, 8, 6, rgb(90, 170, 80), 2);
        c.orect(28, 194, 8, 6, rgb(90, 170, 80), 2);
    } else if (id == "blue") {
        c.ocircle(100, 198, 12, kWhite, 3);
        // A disc in the wall colour makes the white one look like a ring with a hole.
        c.circle(100, 198, 6, p.wall);
        c.rect(88, 196, 5, 4, kRed);
        c.rect(107, 196, 5, 4, kRed);
    } else if (id == "orange") {
        c.oquad({14, 218}, {22, 186}, {24, 186}, {32, 218}, rgb(60, 130, 70), 2.5);
    } else if (id == "night") {
        c.oellipse(22, 204, 8, 14, p.accent, 2);
        c.oellipse(98, 204, 8, 14, p.accent, 2);
    } else {
        c.oline({96, 220}, {96, 186}, 3, kSteel, 1.5);
        c.ocircle(96, 184, 5, p.accent, 2);
    }
}

Canvas baseTop(const Palette& p) {
    Canvas c(640, 36);
    const Color ground = p.id == "night" ? rgb(40, 36, 60) : p.ground;
    c.rect(0, 0, 640, 36, darker(ground, 0.3));
    c.rect(0, 0, 640, 8, lighter(ground, 0.25));
    // Two courses of paving stones, the lower one offset by half a stone and cut at the strip's ends.
    for (double x = 0; x < 640; x += 40) {
        c.rect(x + 2, 12, 36, 9, darker(ground, 0.12));
        // Lower stones are centred on the joints of the upper course and clipped to the strip. At
        // x 0 the span is 0 to 18 and the stone 2 to 16; at x 40 it is 22 to 58 and the stone 24
        // to 56.
        const double a = std::max(0.0, x - 18), b = std::min(640.0, x + 18);
        c.rect(a + 2, 24, b - a - 4, 9, darker(ground, 0.18));
    }
    // The loop stops at x 600, so the cut stone at the right end is added by hand.
    c.rect(622, 24, 16, 9, darker(ground, 0.18));
    return c;
}

Canvas rentableRoom(const Palette& p, int level, int look) {
    Canvas c(120, 120);
    paintRentableRoom(c, p, level, look);
    return c;
}

Canvas hotel(const Palette& p) {
    Canvas c(120, 240);
    paintHotel(c, p);
    return c;
}

} // namespace zm::art
