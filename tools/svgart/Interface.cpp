/*
 * Paints the game's interface pictures: bars, menus, result panels, backgrounds, locks and
 * buttons. A typical function makes a Canvas, adds shapes to it and returns it; later shapes cover
 * earlier ones, so the order of statements is the layering. Many also pass c.region a name from
 * svgart::box and a rectangle in the picture's own units, which has to move together with the art
 * it belongs to. Colours come from the Palette argument or shared constants, and the ipad flag
 * switches sizes or positions. Scattered decoration starts from fixed seeds, so repeated runs
 * place it identically.
 */
#include "Art.hpp"
#include "Pieces.hpp"
#include "data/SvgArtNames.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zm::art {

namespace {

constexpr double kPi = std::numbers::pi;
// Buttons are tinted with the world's colour by the game, so their faces are light neutrals.
constexpr Color kFace{244, 244, 240};
constexpr Color kFaceShade{206, 206, 204};

namespace box = svgart::box;

// A deterministic sequence for scattered decoration.
struct Scatter {
    // The seed, then the running value. Unsigned arithmetic wraps modulo 2^32, which the sequence
    // relies on.
    std::uint32_t state;
    // Advances the state and returns its upper 24 bits divided by 2^24, so the result is at least
    // 0 and below 1. Seed 7 gives state 1025555898, shifted to 4006077, which returns about 0.239.
    // Each call moves the sequence on, so adding, removing or reordering calls changes everything
    // drawn afterwards.
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

// The shade fills the full height and the face stops 8 units short of it, which leaves a darker
// lip along the bottom. The highlight is inset by 0.6 r at both ends to stay clear of the rounded
// corners: for x 4, w 192 and r 28 it runs from 20.8 to 179.2.
void faceButton(Canvas& c, double x, double y, double w, double h, double r) {
    c.oround(x, y, w, h, r, kFaceShade, 4);
    c.round(x, y, w, h - 8, r, kFace);
    c.round(x + r * 0.6, y + 5, w - r * 1.2, 7, 3.5, kWhite);
}

// Naming the right-hand point twice collapses the quad into a triangle; the other arrow heads here
// use the same trick.
void playIcon(Canvas& c, double cx, double cy, double r, Color fill) {
    c.oquad({cx - r * 0.6, cy - r}, {cx + r, cy}, {cx + r, cy}, {cx - r * 0.6, cy + r}, fill, 3);
}

// A ring with its upper right part painted out and an arrow head set in the gap. Nothing is really
// cut away, so hole must equal the colour behind the icon or the patches show.
void replayIcon(Canvas& c, double cx, double cy, double r, Color fill, Color hole) {
    c.ocircle(cx, cy, r, fill, 3);
    c.circle(cx, cy, r * 0.55, hole);
    // Starts at the centre line and reaches 4 units past r to the right and above. With r 20 its
    // far corner is about 34 units from the centre, still within the 38-unit disc behind the icon
    // in pauseMenu.
    c.rect(cx, cy - r - 4, r + 4, r * 0.9, hole);
    c.oquad({cx - 2, cy - r - 8}, {cx + r * 0.7, cy - r * 0.72}, {cx + r * 0.7, cy - r * 0.72}, {cx - 2, cy - r * 0.2},
            fill, 3);
}

// A 3 x 3 grid of squares. The pitch is 1.25 cells, or 0.7 r, so the grid spans 1.96 r and just
// fits a square of side 2 r: r 20 gives cells of 11.2, a pitch of 14 and a span of 39.2.
void menuIcon(Canvas& c, double cx, double cy, double r, Color fill) {
    const double cell = r * 0.56;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            c.orect(cx + i * cell * 1.25 - cell / 2, cy + j * cell * 1.25 - cell / 2, cell, cell, fill, 2);
        }
    }
}

void nextIcon(Canvas& c, double cx, double cy, double r, Color fill) {
    c.orect(cx - r, cy - r * 0.3, r, r * 0.6, fill, 3);
    // The head begins 2 units left of the shaft's end at cx, so the two overlap without a gap.
    c.oquad({cx - 2, cy - r * 0.8}, {cx + r, cy}, {cx + r, cy}, {cx - 2, cy + r * 0.8}, fill, 3);
}

// Drawn round a local origin where the shackle meets the body, then scaled by k and moved to (cx,
// cy). Scaling has to come before the move, or the position would be multiplied by k as well.
void padlock(Canvas& c, double cx, double cy, double k, Color body) {
    c.push(Affine::scale(k, k).then(Affine::translate(cx, cy)));
    const Color steel = kSteel;
    c.oline({-22, 0}, {-22, -30}, 10, steel, 3);
    c.oline({22, 0}, {22, -30}, 10, steel, 3);
    c.ocircle(0, -30, 27, steel, 3);
    // The shackle's opening is painted in ink, not left transparent. This circle and the rectangle
    // after it turn the full ring into an arch by covering its lower half between the legs; the
    // body then hides the legs' feet.
    c.circle(0, -30, 17, kInk);
    c.rect(-17, -30, 34, 30, kInk);
    c.oround(-36, -6, 72, 56, 10, body, 4);
    c.round(-30, -2, 60, 10, 5, lighter(body, 0.4));
    c.ocircle(0, 16, 8, kInk, 0);
    c.quad({-4, 18}, {4, 18}, {6, 36}, {-6, 36}, kInk);
    c.pop();
}

// Hangs from the top edge of the picture, y 0, so it is called before the boards, which cover
// whatever part of the ropes they overlap.
void ropes(Canvas& c, double x1, double x2, double bottom) {
    for (double x : {x1, x2}) {
        c.oline({x, 0}, {x, bottom}, 8, rgb(200, 160, 100), 3);
        c.ocircle(x, bottom, 8, kSteel, 3);
    }
}

// An invisible strip across the whole width: a panel is centred by its art's right edge, which must then be the
// art's own width for the panel to stand in the middle of the screen.
void spanWidth(Canvas& c, double width) {
    c.rect(0, 0, width, 1, kWhite, 0);
}

} // namespace

Canvas topBar(const Palette& p) {
    Canvas c(600, 96);
    const Color face = mix(p.bottom, kWhite, 0.15);
    const Color well = darker(face, 0.45);
    // The wave bar's blocks are drawn under this picture: its box stays open, framed by the well.
    const Box slot{108, 42, 268, 24};
    const Box body{4, 4, 592, 84};
    // Both radii are the largest that frameAround allows here, because the strip below the slot is
    // the thinnest side. The outer box ends at 92 and the slot at 66, leaving 26; the body ends at
    // 88, leaving 22. Lowering the slot or shrinking the body means reducing the radii too.
    frameAround(c, body.grown(4), 26, slot, kInk);
    frameAround(c, body, 22, slot, face);
    c.round(14, 10, 572, 10, 5, lighter(face, 0.4));
    // Three nested rings with the same opening. Each covers the inner part of the one before, so
    // from outside to inside 3 units of ink, 6 of well and 2 of ink stay visible.
    frameAround(c, slot.grown(11), 11, slot, kInk);
    frameAround(c, slot.grown(8), 8, slot, well);
    frameAround(c, slot.grown(2), 0, slot, kInk);
    // The bar reaches one unit under the frame, so no seam opens at its edges.
    const Box bar = slot.grown(1);
    c.region(box::waveBg, bar.x, bar.y, bar.w, bar.h);
    // Pause button.
    c.ocircle(48, 46, 30, kCream, 4);
    c.rect(36, 32, 8, 28, kInk);
    c.rect(52, 32, 8, 28, kInk);
    // The box is 68 units square about the button's centre (48, 46), 4 more than the radius on
    // every side.
    c.region(box::pausebutton, 14, 12, 68, 68);
    // The money box sits in a recess at the right end.
    c.round(392, 16, 200, 60, 18, darker(face, 0.18));
    // 192 x 52 is the canvas size of moneyBox, and the recess leaves 4 units round it. Change the
    // two sizes together.
    c.region(box::moneyslot, 396, 20, 192, 52);
    return c;
}

Canvas moneyBox(const Palette& p) {
    Canvas c(192, 52);
    c.oround(3, 3, 186, 46, 16, mix(p.bottom, kWhite, 0.2), 3);
    c.ocircle(27, 26, 17, kGold, 3);
    c.circle(22, 21, 5, lighter(kGold, 0.6));
    c.region(box::dollarbox, 9, 8, 36, 36);
    c.round(52, 10, 130, 32, 8, kCream);
    c.region(box::moneybox, 56, 12, 122, 28);
    return c;
}

// The canvas ends exactly 4 units below the bar's frame, the width of the ink edge: 124 + 52 + 4 =
// 180, or 112 + 48 + 4 = 164 with ipad set. The space above the bar stays unpainted apart from
// what the skull badge reaches.
Canvas bossHealthBar(const Palette& p, bool ipad) {
    Canvas c(ipad ? 380 : 440, ipad ? 164 : 180);
    const double top = ipad ? 112 : 124, w = ipad ? 380 : 440, h = ipad ? 48 : 52;
    const double bx = ipad ? 62 : 70, bw = w - bx - 18, by = top + 14, bh = h - 28;
    const Color frame = mix(p.bottom, kInk, 0.35);
    // A ring round the bar: the bar itself is drawn under the art, so its box stays open.
    for (int pass = 0; pass < 2; ++pass) {
        // The ink pass grows outwards by g while the inner edges stay at bx, by, bx + bw and by +
        // bh. Both passes therefore leave the same opening, 352 x 24 normally and 300 x 20 with
        // ipad set.
        const double g = pass == 0 ? 4 : 0;
        const Color col = pass == 0 ? kInk : frame;
        c.round(bx - 10 - g, top - g, bw + 20 + 2 * g, 14 + g, 7, col);
        c.round(bx - 10 - g, by + bh, bw + 20 + 2 * g, 14 + g, 7, col);
        c.rect(bx - 10 - g, top - g, 10 + g, h + 2 * g, col);
        c.rect(bx + bw, top - g, 10 + g, h + 2 * g, col);
    }
    // This highlight lies on the frame, ending at by, so it doesn't enter the opening.
    c.rect(bx, by - 3, bw, 3, lighter(frame, 0.4));
    // Skull badge at the left end.
    const double sx = bx - 34, sy = top + h / 2;
    c.ocircle(sx, sy, 26, kCream, 4);
    c.circle(sx - 9, sy - 4, 6, kInk);
    c.circle(sx + 9, sy - 4, 6, kInk);
    c.rect(sx - 8, sy + 10, 16, 5, kInk);
    c.region(box::bosshealth, bx, by, bw, bh);
    return c;
}

Canvas pauseMenu(const Palette& p) {
    Canvas c(560, 780);
    spanWidth(c, 560);
    ropes(c, 110, 450, 80);
    c.oround(20, 70, 520, 690, 36, mix(p.bottom, kInk, 0.15), 5);
    c.round(36, 86, 488, 658, 28, kCream);
    // Header: a big pause sign.
    c.ocircle(280, 160, 52, p.bottom, 4);
    c.orect(256, 130, 16, 60, kCream, 3);
    c.orect(288, 130, 16, 60, kCream, 3);
    struct Row {
        std::string_view button, label;
        int icon;
    };
    // Each row pairs the region for the whole card with the region for its caption; icon selects
    // the drawing in the loop below. The resume row carries the closebutton region.
    const Row rows[] = {{box::closebutton, box::resume, 0},
                        {box::replaybutton, box::replay, 1},
                        {box::levelselectbutton, box::menu, 2}};
    // Cards are 110 high with a step of 160, so they start at 250, 410 and 570. The last ends at
    // 680, inside the cream sheet that ends at 744; a fourth would start at 730 and run out of it.
    double y = 250;
    for (const Row& row : rows) {
        c.oround(70, y, 420, 110, 28, lighter(p.bottom, 0.55), 4);
        c.round(80, y + 8, 400, 10, 5, kWhite);
        const Pt icon{144, y + 55};
        c.ocircle(icon.x, icon.y, 38, p.bottom, 4);
        if (row.icon == 0) {
            playIcon(c, icon.x + 2, icon.y, 20, kCream);
        } else if (row.icon == 1) {
            // The hole colour repeats the disc's p.bottom, which lets the ring look cut open.
            replayIcon(c, icon.x, icon.y, 20, kCream, p.bottom);
        } else {
            menuIcon(c, icon.x, icon.y, 20, kCream);
        }
        c.region(row.button, 70, y, 420, 110);
        // Starts at 204, right of the icon disc, whose edge is at 182.
        c.region(row.label, 204, y + 36, 260, 36);
        y += 160;
    }
    return c;
}

Canvas pauseMenuBg(const Palette& p) {
    Canvas c(640, 960);
    c.rect(0, 0, 640, 960, darker(p.bottom, 0.55), 0.55);
    for (double y = 40; y < 960; y += 80) {
        c.rect(0, y, 640, 28, kWhite, 0.06);
    }
    return c;
}

Canvas winPanel(const Palette& p) {
    Canvas c(600, 1000);
    spanWidth(c, 600);
    ropes(c, 100, 500, 60);
    // Ribbon with three stars.
    c.oquad({30, 70}, {90, 70}, {90, 130}, {50, 150}, darker(p.bottom, 0.3), 4);
    c.oquad({510, 70}, {570, 70}, {550, 150}, {510, 130}, darker(p.bottom, 0.3), 4);
    c.oround(70, 50, 460, 90, 20, p.bottom, 5);
    starRow(c, 300, 95, 3, 26);
    // Plate for the title: tall enough for the title's glyphs, whose top stands at 175 of 1024.
    c.oround(60, 152, 480, 138, 28, kCream, 5);
    c.round(76, 162, 448, 12, 6, kWhite);
    const struct {
        std::string_view id;
        double x;
        int icon;
    } buttons[] = {{box::levelselectbutton, 40, 2}, {box::replaybutton, 220, 1}, {box::playbutton, 400, 3}};
    // Cards are 160 wide with 20 between them and 40 at both sides, which fills the 600 units
    // evenly. Icon 3 marks the play card, the one given p.top. The replay icon's hole must match
    // the lighter(p.bottom, 0.5) of its own card.
    for (const auto& b : buttons) {
        c.oround(b.x, 306, 160, 108, 28, b.icon == 3 ? p.top : lighter(p.bottom, 0.5), 4);
        c.round(b.x + 12, 314, 136, 10, 5, kWhite);
        const Pt icon{b.x + 80, 362};
        if (b.icon == 1) {
            replayIcon(c, icon.x, icon.y, 26, kCream, lighter(p.bottom, 0.5));
        } else if (b.icon == 2) {
            menuIcon(c, icon.x, icon.y, 26, kCream);
        } else {
            nextIcon(c, icon.x, icon.y, 30, kCream);
        }
        c.region(b.id, b.x, 306, 160, 108);
    }
    // A dark board that keeps the white score rows readable.
    c.oround(24, 438, 552, 552, 30, mix(darker(p.bottom, 0.7), rgb(30, 20, 44), 0.5), 4);
    return c;
}

Canvas winBg(const Palette& p) {
    Canvas c(768, 1024);
    // Rays from the top centre to points round the lower frame, kept inside the picture.
    const Pt sun{384, 0};
    // Maps t from 0 to 1 onto a path down the left edge, along y 760 and up the right edge, 2288
    // units in total. For example t 0.5 gives d 1144, which is (384, 760), straight below the sun.
    const auto rim = [](double t) -> Pt {
        const double d = t * (760 + 768 + 760);
        if (d < 760) {
            return {0, d};
        }
        if (d < 760 + 768) {
            return {d - 760, 760};
        }
        return {768, 760 - (d - 760 - 768)};
    };
    for (int i = 0; i < 18; ++i) {
        const double t = i / 18.0;
        // Rays start 1/18 apart, about 0.056, but span only 0.025, so the background shows between
        // them. The last ends at about 0.969, within rim's range. Repeating sun makes the quad a
        // triangle.
        c.quad(sun, sun, rim(t + 0.025), rim(t), i % 2 == 0 ? p.top : kWhite, 0.14);
    }
    Scatter s{7};
    const Color confetti[] = {p.top, p.bottom, p.accent, kGold, kWhite};
    for (int i = 0; i < 70; ++i) {
        // Separate declarators are evaluated left to right, so x, y and a take their numbers in a
        // fixed order; function arguments would not guarantee that. Half a turn is enough for a,
        // because a rectangle looks the same after 180 degrees.
        const double x = s.next() * 768, y = s.next() * 640, a = s.next() * kPi;
        // Rotating before moving turns each piece about its own centre, not about the picture's
        // corner.
        c.push(Affine::rotate(a).then(Affine::translate(x, y)));
        c.rect(-8, -4, 16, 8, confetti[i % 5]);
        c.pop();
    }
    return c;
}

Canvas lossPanel() {
    Canvas c(600, 720);
    const Color blue{80, 120, 200};
    spanWidth(c, 600);
    ropes(c, 100, 500, 60);
    // Plate for the title, whose glyphs' top stands at 160 of 1024.
    c.oround(60, 136, 480, 140, 28, kCream, 5);
    c.round(76, 146, 448, 12, 6, kWhite);
    const struct {
        std::string_view id;
        double x;
        int icon;
    } buttons[] = {{box::replaybutton, 110, 1}, {box::levelselectbutton, 330, 2}};
    for (const auto& b : buttons) {
        c.oround(b.x, 292, 160, 108, 28, lighter(blue, 0.45), 4);
        c.round(b.x + 12, 300, 136, 10, 5, kWhite);
        if (b.icon == 1) {
            replayIcon(c, b.x + 80, 348, 26, kCream, lighter(blue, 0.45));
        } else {
            menuIcon(c, b.x + 80, 348, 26, kCream);
        }
        c.region(b.id, b.x, 292, 160, 108);
    }
    // The ruins of the hotel under a rain cloud.
    c.oround(120, 660, 360, 40, 16, rgb(150, 130, 120), 4);
    c.oquad({180, 660}, {200, 540}, {260, 580}, {280, 660}, rgb(214, 180, 150), 4);
    c.oquad({300, 660}, {330, 600}, {400, 620}, {420, 660}, rgb(200, 160, 130), 4);
    c.oquad({250, 620}, {300, 560}, {320, 580}, {280, 640}, rgb(180, 140, 110), 3);
    for (double x = 200; x <= 400; x += 40) {
        c.line({x, 490}, {x - 12, 530}, 4, lighter(blue, 0.4));
    }
    // Painted after the rain so that it covers the tops of the middle streaks, which begin at 490
    // while the lowest puff reaches about 508.
    cloudPuff(c, 170, 410, 260, 90, rgb(130, 140, 170), 4);
    return c;
}

Canvas lossBg() {
    Canvas c(768, 1024);
    const Color blue{30, 50, 110};
    for (int i = 0; i < 8; ++i) {
        // Bands fade from opacity 0.5 to 0.15 and end at y 320.
        c.rect(0, i * 40.0, 768, 40, blue, 0.5 - i * 0.05);
    }
    Scatter s{11};
    for (int i = 0; i < 90; ++i) {
        // A streak leans 12 units left and falls 40. Starting at x 12 or more and above y 984
        // keeps its lower end at x 0 or more and above 1024.
        const double x = 12 + s.next() * 756, y = s.next() * 984;
        c.quad({x, y}, {x + 3, y}, {x - 9, y + 40}, {x - 12, y + 40}, rgb(160, 190, 255), 0.35);
    }
    return c;
}

Canvas levelLock() {
    Canvas c(80, 96);
    padlock(c, 40, 50, 0.9, kGold);
    return c;
}

Canvas levelLockLarge(bool ipad) {
    const double h = ipad ? 480 : 960;
    Canvas c(640, h);
    // Two crossed chains over the page and a big padlock where they meet.
    for (int chain = 0; chain < 2; ++chain) {
        const Pt a = chain == 0 ? Pt{32, h * 0.15} : Pt{608, h * 0.15};
        const Pt b = chain == 0 ? Pt{608, h * 0.85} : Pt{32, h * 0.85};
        const int links = 16;
        // The end is inclusive, so a chain has 17 links and link 8 falls on the crossing point
        // (320, h / 2), where the padlock is drawn last.
        for (int i = 0; i <= links; ++i) {
            const double t = static_cast<double>(i) / links;
            const Pt at{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // atan2 also handles the second chain, which runs right to left. Odd links get a
            // quarter turn so that neighbours look interlocked.
            const double angle = std::atan2(b.y - a.y, b.x - a.x) + (i % 2 == 0 ? 0 : kPi / 2);
            c.push(Affine::rotate(angle).then(Affine::translate(at.x, at.y)));
            c.oellipse(0, 0, 24, 12, kSteel, 4);
            c.ellipse(0, 0, 14, 5, kInk);
            c.pop();
        }
    }
    padlock(c, 320, h / 2, ipad ? 2.6 : 3.6, kGold);
    return c;
}

Canvas draftSelector(bool ipad) {
    Canvas c(640, 300);
    // Moves the five slots only; the title and body regions stay put. The last slot's frame then
    // ends at 617, still inside the card's edge at 628.
    const double shift = ipad ? 63 : 0;
    c.oround(12, 8, 616, 284, 28, kCream, 4);
    c.region(box::title, 40, 16, 560, 44);
    c.rect(120, 62, 400, 4, kFaceShade);
    for (int j = 0; j < 5; ++j) {
        const double x = 92 + 94 * j + shift;
        c.oround(x - 6, 86, 92, 92, 14, kFaceShade, 3);
        c.round(x, 92, 80, 80, 10, kWhite);
    }
    c.round(36, 190, 568, 96, 18, rgb(236, 230, 214));
    c.region(box::body, 40, 194, 560, 88);
    return c;
}

Canvas draftBottom(const Palette& p, bool ipad) {
    const double h = ipad ? 160 : 200;
    Canvas c(640, h);
    Scatter s{3};
    c.rect(0, h - 40, 640, 40, darker(p.ground, 0.2));
    for (double x = 0; x < 640;) {
        // Clamping to 640 - x makes the last building end at the picture's edge, where the loop
        // stops. The top stays above h - 70, so a building shows more than 30 units over the
        // ground strip. Width, top and wall colour draw from the sequence in that order.
        const double w = std::min(50 + s.next() * 50, 640 - x), top = 20 + s.next() * (h - 90);
        c.orect(x + 3, top, w - 6, h - 40 - top, s.next() < 0.5 ? p.wall : lighter(p.bottom, 0.3), 3);
        // The limits keep windows off the edges: a 12-high window ends above h - 44, and a 10-wide
        // one ends more than 10 units before the building's right side.
        for (double wy = top + 12; wy < h - 56; wy += 26) {
            for (double wx = x + 12; wx < x + w - 20; wx += 20) {
                c.rect(wx, wy, 10, 12, p.glass);
            }
        }
        x += w;
    }
    return c;
}

Canvas helpArrow(bool ipad) {
    // Scales the canvas and the drawing alike, so the arrow fills the same share of it: 80 x 120
    // or 64 x 96.
    const double k = ipad ? 0.8 : 1;
    Canvas c(80 * k, 120 * k);
    c.push(Affine::scale(k, k));
    c.orect(24, 6, 32, 64, kGold, 4);
    c.oquad({4, 66}, {76, 66}, {40, 114}, {40, 114}, kGold, 4);
    // Covers the outlines where shaft and head meet, so that they read as one shape.
    c.rect(24, 62, 32, 8, kGold);
    c.rect(30, 10, 8, 56, lighter(kGold, 0.6));
    c.pop();
    return c;
}

// The canvas is a full 640 x 960 page with just its lowest 110 units painted.
Canvas bottomBar() {
    Canvas c(640, 960);
    c.rect(0, 850, 640, 110, rgb(40, 30, 46));
    c.rect(0, 850, 640, 8, rgb(90, 70, 100));
    return c;
}

// Picks the picture by name. A name that matches none of the tests reaches the podium at the end
// and raises no error.
Canvas button(std::string_view name) {
    // The label buttons are sized to their labels: "Play" and "?" fill most of the face.
    if (name == svgart::kButtonPlay) {
        Canvas c(200, 88);
        faceButton(c, 4, 4, 192, 80, 28);
        c.star(24, 40, 7, kWhite);
        c.star(176, 40, 7, kWhite);
        c.region(box::textarea, 38, 24, 124, 34);
        return c;
    }
    if (name == svgart::kButtonDraft) {
        Canvas c(80, 80);
        faceButton(c, 4, 4, 72, 72, 20);
        c.region(box::textarea, 10, 22, 60, 32);
        return c;
    }
    if (name == svgart::kButtonGear) {
        Canvas c(96, 96);
        for (int i = 0; i < 8; ++i) {
            c.push(Affine::rotate(i * kPi / 4).then(Affine::translate(48, 48)));
            // A tooth spans 26 to 46 units from the centre. The disc of radius 34 drawn next hides
            // its inner end, leaving 12 units sticking out.
            c.orect(-9, -46, 18, 20, kFaceShade, 3);
            c.pop();
        }
        c.ocircle(48, 48, 34, kFaceShade, 4);
        // Sits 2 units higher than the disc below it, so the shaded rim is 2 units thick at the
        // top and 6 at the bottom, like the lip of the other buttons.
        c.circle(48, 46, 30, kFace);
        c.region(box::textarea, 18, 30, 60, 36);
        return c;
    }
    if (name == svgart::kButtonAchievement) {
        Canvas c(96, 96);
        faceButton(c, 4, 4, 88, 88, 24);
        c.oquad({28, 24}, {68, 24}, {60, 54}, {36, 54}, kGold, 3);
        c.oellipse(48, 24, 20, 5, kGold, 3);
        c.orect(44, 54, 8, 12, kGold, 2.5);
        c.orect(34, 66, 28, 8, kGold, 2.5);
        c.star(48, 38, 7, kWhite);
        return c;
    }
    if (name == svgart::kButtonBack) {
        Canvas c(144, 104);
        faceButton(c, 16, 16, 120, 80, 26);
        c.orect(62, 46, 44, 16, kInk, 0);
        c.quad({40, 54}, {70, 30}, {70, 78}, {40, 54}, kInk);
        c.region(box::buttonback, 16, 16, 120, 80);
        return c;
    }
    // The leaderboard badge that sits on a draft button: a small podium.
    Canvas c(96, 96);
    // The three steps share a base line at y 78, so a change of height needs the opposite change
    // of y.
    c.orect(20, 50, 18, 28, kFaceShade, 3);
    c.orect(39, 34, 18, 44, kGold, 3);
    c.orect(58, 58, 18, 20, kFaceShade, 3);
    c.star(48, 22, 8, kGold);
    return c;
}

} // namespace zm::art
