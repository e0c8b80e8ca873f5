/*
 * Draws reusable pieces, from frames and room shells to characters and clouds, by layering simple
 * Canvas shapes from back to front. Callers give a position and a size, and most proportions are
 * fractions of that size, so a piece scales as a whole. The larger figures are drawn in fixed
 * local units under a pushed transform, which has to be popped before returning or it would affect
 * the caller's later shapes. Nothing is kept between calls; the canvas passed in is the one thing
 * changed.
 */
#include "Pieces.hpp"

#include <cmath>
#include <numbers>

namespace zm::art {

namespace {

constexpr double kPi = std::numbers::pi;

/// The quarter of a disc about centre that points to (dx, dy) (each -1 or 1), as three fans of quads.
void quarterDisc(Canvas& c, Pt centre, double r, double dx, double dy, Color fill) {
    // dx and dy mirror the first-quadrant arc into the wanted corner, so one formula serves all
    // four.
    const auto at = [&](double a) { return Pt{centre.x + dx * r * std::cos(a), centre.y + dy * r * std::sin(a)}; };
    constexpr int kFans = 3;
    constexpr double kStep = kPi / 2 / kFans;
    for (int i = 0; i < kFans; ++i) {
        // A quad spans 30 degrees with a middle point on the arc, giving chords of 15 degrees.
        // They fall short of the true circle by at most about 0.9% of r, roughly 0.22 units at r
        // 26.
        c.quad(centre, at(i * kStep), at((i + 0.5) * kStep), at((i + 1) * kStep), fill);
    }
}

} // namespace

// Four strips surround the hole and stop r short of the outer corners, which the discs fill. For
// outer {97, 31, 290, 46}, r 11 and hole {108, 42, 268, 24}, the top strip is 268 x 11 at (108,
// 31) and the left one 11 x 24 at (97, 42). A larger r would let the discs spill over into the
// hole. Strips and discs can overlap, so a translucent fill would show darker patches.
void frameAround(Canvas& c, Box o, double r, Box hole, Color fill) {
    const double right = o.x + o.w, bottom = o.y + o.h;
    c.rect(o.x + r, o.y, o.w - 2 * r, hole.y - o.y, fill);
    c.rect(o.x + r, hole.y + hole.h, o.w - 2 * r, bottom - hole.y - hole.h, fill);
    c.rect(o.x, o.y + r, hole.x - o.x, o.h - 2 * r, fill);
    c.rect(hole.x + hole.w, o.y + r, right - hole.x - hole.w, o.h - 2 * r, fill);
    // With r 0 the strips already reach the corners.
    if (r > 0) {
        quarterDisc(c, {o.x + r, o.y + r}, r, -1, -1, fill);
        quarterDisc(c, {right - r, o.y + r}, r, 1, -1, fill);
        quarterDisc(c, {o.x + r, bottom - r}, r, -1, 1, fill);
        quarterDisc(c, {right - r, bottom - r}, r, 1, 1, fill);
    }
}

// The ink square goes down first and the rest is inset by 4, which leaves the border. Trim covers
// 4 to 16 with its shadow down to 19, and the floor covers 98 to 116, so plain wall remains from
// 19 to 98.
void roomShell(Canvas& c, Color wall, Color trim, Color floor) {
    c.rect(0, 0, 120, 120, kInk);
    c.rect(4, 4, 112, 112, wall);
    c.rect(4, 4, 112, 12, trim);
    c.rect(4, 16, 112, 3, darker(wall, 0.25));
    c.rect(4, 98, 112, 18, floor);
    c.rect(4, 98, 112, 3, darker(floor, 0.35));
}

void window(Canvas& c, double x, double y, double w, double h, Color glass, Color frame) {
    c.orect(x, y, w, h, frame, 2.5);
    // The glass is inset by 4 on each side, so w and h must be greater than 8.
    c.rect(x + 4, y + 4, w - 8, h - 8, glass);
    c.quad({x + 6, y + h - 8}, {x + w * 0.55, y + 6}, {x + w * 0.55 + 6, y + 6}, {x + 12, y + h - 8},
           lighter(glass, 0.6));
    // The middle bar comes last so that it crosses over the glint.
    c.rect(x + w / 2 - 1.5, y + 4, 3, h - 8, frame);
}

void starRow(Canvas& c, double cx, double cy, int n, double r) {
    const double step = r * 2.4;
    // Half the row's span left of cx. Three stars of r 26 about 300 have a step of 62.4 and stand
    // at 237.6, 300 and 362.4; a single star stands on cx, and n 0 draws nothing.
    const double x0 = cx - step * (n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        c.star(x0 + i * step, cy, r, kGold);
    }
}

void crossBadge(Canvas& c, double cx, double cy, double r, Color cross, Color disc) {
    c.ocircle(cx, cy, r, disc, 3);
    // The bars' corners lie about 0.66 r from the centre, well inside the disc.
    const double arm = r * 0.62, half = r * 0.22;
    c.rect(cx - half, cy - arm, 2 * half, 2 * arm, cross);
    c.rect(cx - arm, cy - half, 2 * arm, 2 * half, cross);
}

void mine(Canvas& c, double cx, double cy, double r, Color body, bool open) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        const Pt tip{cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35};
        // Spikes run from the centre to 1.35 r and are drawn before the body, which leaves just
        // their outer ends visible.
        c.oline({cx, cy}, tip, r * 0.3, kSteel, 2);
    }
    c.ocircle(cx, cy, r, body, 3);
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, lighter(body, 0.5));
    // The lamp is drawn in both states; open changes its colour alone.
    c.ocircle(cx, cy, r * 0.3, open ? kRed : darker(body, 0.4), 2);
}

void bullet(Canvas& c, double cx, double cy, double len, Color body) {
    const double w = len * 0.42;
    // Case and nose together measure len: the nose's tip is at cy - 0.5 len and the case ends at
    // cy + 0.5 len. The nose ellipse is centred on the case's top edge and painted over it.
    c.orect(cx - w / 2, cy - len * 0.1, w, len * 0.6, body, 2);
    c.oellipse(cx, cy - len * 0.1, w / 2, len * 0.4, lighter(body, 0.35), 2);
    c.rect(cx - w / 2, cy + len * 0.35, w, len * 0.12, darker(body, 0.3));
}

void snowflake(Canvas& c, double cx, double cy, double r, Color color) {
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3 + kPi / 2;
        const Pt d{std::cos(a) * r, std::sin(a) * r};
        // Each bar passes through the centre, so three of them at 60-degree steps make six arms.
        c.oline({cx - d.x, cy - d.y}, {cx + d.x, cy + d.y}, r * 0.22, color, 2);
    }
    for (int i = 0; i < 6; ++i) {
        // Same starting angle and step as the bars but over a full turn, which puts a dot on every
        // arm.
        const double a = i * kPi / 3 + kPi / 2;
        c.circle(cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.16, lighter(color, 0.5));
    }
    c.ocircle(cx, cy, r * 0.22, kWhite, 2);
}

void roundBomb(Canvas& c, double cx, double cy, double r) {
    // The fuse starts inside the ball, about 0.86 r from its centre, and is drawn first so that
    // the ball hides that end.
    c.oline({cx + r * 0.5, cy - r * 0.7}, {cx + r * 0.9, cy - r * 1.25}, r * 0.14, rgb(190, 150, 100), 2);
    c.ocircle(cx, cy, r, rgb(60, 58, 78), 3);
    c.orect(cx + r * 0.2, cy - r * 0.95, r * 0.5, r * 0.35, kSteel, 2);
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, rgb(120, 120, 150));
    c.circle(cx + r * 0.95, cy - r * 1.35, r * 0.22, kGold);
    c.circle(cx + r * 0.95, cy - r * 1.35, r * 0.11, kWhite);
}

void hazard(Canvas& c, double x, double y, double w, double h) {
    c.rect(x, y, w, h, kGold);
    // Stripes are 0.8 h wide and repeat every 1.6 h, so gold and ink take equal shares. With x 0,
    // w 40 and h 10, sx -10 gives b -2 and is skipped, 6 gives a stripe from 6 to 14 along the
    // bottom, and 38 is clipped to 38 to 40. The height must be above 0, or sx would not advance.
    for (double sx = x - h; sx < x + w; sx += h * 1.6) {
        const double a = std::max(sx, x), b = std::min(sx + h * 0.8, x + w);
        if (b > a) {
            const double skew = h * 0.5;
            // The top edge is shifted right by half the height and clamped to the band's end, so
            // the last stripe is cut off there.
            c.quad({std::min(a + skew, x + w), y}, {std::min(b + skew, x + w), y}, {b, y + h}, {a, y + h}, kInk);
        }
    }
}

void owner(Canvas& c, double x, double footY, double k, int mood) {
    // The local origin is on the ground between the feet and up is negative y, so the body is
    // drawn at negative heights. The hat's top is at -372, making the figure about 372 k tall.
    c.push(Affine::scale(k, k).then(Affine::translate(x, footY)));
    const Color suit = mood == 3 ? rgb(110, 100, 110) : rgb(92, 60, 130);
    // Legs and shoes.
    c.orect(-34, -90, 26, 80, darker(suit, 0.25), 4);
    c.orect(8, -90, 26, 80, darker(suit, 0.25), 4);
    c.oellipse(-26, -8, 22, 10, kInk, 2);
    c.oellipse(26, -8, 22, 10, kInk, 2);
    // Belly and jacket.
    c.oellipse(0, -150, 70, 78, suit, 4);
    c.quad({-14, -222}, {14, -222}, {30, -110}, {-30, -110}, kCream);
    c.quad({-6, -205}, {6, -205}, {10, -140}, {-10, -140}, kRed);
    c.ocircle(0, -120, 5, kGold, 2);
    c.ocircle(0, -100, 5, kGold, 2);
    // Arms: waving, rubbing hands, fists up, or hanging.
    const double armUp = mood == 0 ? -1 : (mood == 2 ? -0.6 : (mood == 3 ? 0.9 : 0.2));
    c.oline({-60, -180}, {-95, -170 + armUp * 60}, 24, suit, 4);
    c.ocircle(-98, -172 + armUp * 62, 14, kSkin, 3);
    c.oline({60, -180}, {mood == 1 ? 20.0 : 95.0, mood == 1 ? -140.0 : -170 + armUp * 40}, 24, suit, 4);
    c.ocircle(mood == 1 ? 18.0 : 98.0, mood == 1 ? -138.0 : -172 + armUp * 42, 14, kSkin, 3);
    // Head.
    c.ocircle(0, -260, 46, kSkin, 4);
    c.oellipse(-44, -258, 10, 14, kSkin, 3);
    c.oellipse(44, -258, 10, 14, kSkin, 3);
    c.circle(0, -250, 11, rgb(240, 150, 130));
    // Eyes and brows by mood.
    const double browTilt = mood == 2 ? 8 : (mood == 1 ? 5 : (mood == 3 ? -6 : 0));
    for (double side : {-1.0, 1.0}) {
        c.ocircle(side * 17, -272, 8, kWhite, 2);
        c.circle(side * 17 + (mood == 1 ? side * 3 : 0), -271, 4, kInk);
        c.line({side * 8, -286 + browTilt}, {side * 28, -290 - browTilt}, 5, kInk);
    }
    // Moustache and mouth.
    c.oellipse(-16, -238, 18, 8, rgb(90, 60, 40), 2);
    c.oellipse(16, -238, 18, 8, rgb(90, 60, 40), 2);
    if (mood == 0 || mood == 1) {
        c.oellipse(0, -224, 14, 6, rgb(150, 40, 50), 2);
    } else {
        c.rect(-10, -226, 20, 4, kInk);
    }
    // Top hat.
    c.oellipse(0, -300, 56, 10, kInk, 2);
    c.orect(-34, -372, 68, 72, rgb(50, 40, 56), 3);
    c.rect(-34, -322, 68, 12, kRed);
    c.pop();
}

void gull(Canvas& c, double cx, double cy, double k, double wing, bool angry) {
    c.push(Affine::scale(k, k).then(Affine::translate(cx, cy)));
    const Color body = angry ? rgb(255, 180, 170) : kWhite;
    // Height of the wing tips relative to the body: wing 0 gives -30, raised, and wing 1 gives 20,
    // lowered.
    const double lift = -30 + wing * 50;
    // One wing is painted before the body and the other after it, so the first appears to be on
    // the far side.
    c.oquad({-8, -2}, {-50, lift}, {-40, lift + 14}, {0, 10}, lighter(body, 0.2), 3);
    c.oellipse(0, 0, 30, 16, body, 3);
    c.oquad({8, -2}, {50, lift}, {40, lift + 14}, {0, 10}, body, 3);
    c.ocircle(26, -8, 12, body, 3);
    c.oquad({34, -10}, {52, -6}, {52, -2}, {34, -2}, kGold, 2);
    c.circle(28, -11, 3, kInk);
    c.pop();
}

void cloudPuff(Canvas& c, double x, double y, double w, double h, Color fill, double s) {
    // Each row holds a puff's centre as fractions of w and h, then its radius as a fraction of
    // min(w, 1.6 h). For a 260 x 90 cloud that base is 144, so 0.28 gives a radius of about 40.
    const double puffs[][3] = {{0.2, 0.62, 0.2}, {0.38, 0.42, 0.26}, {0.6, 0.38, 0.28},
                               {0.8, 0.58, 0.2}, {0.5, 0.68, 0.26},  {0.3, 0.72, 0.2}};
    // The first pass paints every puff in ink, larger by s, and the second paints the fills over
    // them. Outlining the puffs one at a time would leave ink lines inside the cloud.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& p : puffs) {
            const double r = p[2] * std::min(w, h * 1.6);
            c.circle(x + p[0] * w, y + p[1] * h, pass == 0 ? r + s : r, pass == 0 ? kInk : fill);
        }
    }
    c.circle(x + 0.42 * w, y + 0.32 * h, 0.1 * std::min(w, h * 1.6), lighter(fill, 0.6));
}

} // namespace zm::art
