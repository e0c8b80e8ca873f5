/*
 * Draws the animation frames of the enemies, and three kinds of shot, each on its own canvas.
 * drawEnemies splits every frame name into family, action and number, and first finds the highest
 * number of each action, since that sets how far through its motion a frame is. The family table
 * then supplies the canvas size and the painter, which gets the result as a Pose. Painters keep no
 * state between frames; motion is worked out from the pose alone. Shapes go from back to front, so
 * the order of the calls decides what hides what.
 */
#include "Art.hpp"
#include "FrameNames.hpp"
#include "Palette.hpp"

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace zm::atlas {

namespace {

using palette::white;
const Rgb kInk = Canvas::ink();

/// Which frame of which animation: `phase` runs from 0 to just under 1 over the frames of one action.
struct Pose {
    std::string action;
    int index = 1;
    int count = 1;
    // Dividing by count rather than count - 1 keeps the last frame one step short of the first, so
    // a loop has no doubled frame. Of 8 frames, the third has phase 2 / 8 = 0.25 and a swing of 1.
    // index starts at 1, and count must not be 0.
    double phase() const { return static_cast<double>(index - 1) / count; }
    double swing() const { return std::sin(2 * M_PI * phase()); }
};

// Everything scales with r. `look` moves the pupil forward by a share of r: at 0.35 its far rim is
// at 0.85 r, still within the eye. The angry brow slopes down to the right, as y grows downwards.
void eye(Canvas& c, double x, double y, double r, bool angry, double look = 0.35) {
    c.circle(x, y, r);
    c.fillOutlined(white, r * 0.35);
    c.circle(x + r * look, y, r * 0.5);
    c.setColor(kInk);
    cairo_fill(c.cr());
    if (angry) {
        c.strokeLine(x - r * 1.1, y - r * 1.5, x + r * 1.1, y - r * 0.7, kInk, r * 0.5);
    }
}

void limb(Canvas& c, double x0, double y0, double x1, double y1, const Rgb& colour, double width) {
    // The ink line lies under the coloured one and is 5 wider, which leaves a border of 2.5 on
    // each side.
    c.strokeLine(x0, y0, x1, y1, kInk, width + 5);
    c.strokeLine(x0, y0, x1, y1, colour, width);
}

// ---- walkers: a square 150-pixel frame, drawn facing right -------------------------------------------

struct Walker {
    Rgb top, legs, skin, hat;
    enum class Hat { none, cap, swimcap, helmet } hatKind = Hat::none;
    bool angry = false;
    bool wrench = false; ///< the mechanic strikes with a spanner
};

void drawWalker(Canvas& c, const Walker& w, const Pose& pose) {
    // From here on the units are 150ths of the frame's width, so the numbers below hold for other
    // canvas sizes. The height is not looked at, so the frame has to be square.
    const double s = c.width() / 150.0;
    cairo_scale(c.cr(), s, s);
    const bool hitting = pose.action == "hit";
    const bool jumping = pose.action == "jump";
    const double sw = hitting ? 0.3 * pose.swing() : pose.swing();
    // Negative is up. A jump crouches by 6 in its first frame and is 10 up in the rest; otherwise
    // the body rises with the stride by up to 4. Hip and shoulder share the lift, so the trunk
    // keeps its length.
    const double lift = jumping ? (pose.index == 1 ? 6 : -10) : std::abs(sw) * -4;
    const double hipY = 104 + lift, shoulderY = 72 + lift;
    const double cx = 72;
    // A leg or arm in two parts, bent at the knee or elbow, with a shoe or hand at its end.
    auto bentLimb = [&](double x0, double y0, double x1, double y1, double bend, const Rgb& colour, double width,
                        const Rgb& end, double endSize) {
        // The joint lies halfway between the ends, moved sideways by `bend`: positive is forward,
        // as for the knees, and negative is back.
        const double jx = (x0 + x1) / 2 + bend, jy = (y0 + y1) / 2;
        limb(c, x0, y0, jx, jy, colour, width);
        limb(c, jx, jy, x1, y1, colour, width);
        c.ellipse(x1 + endSize * 0.3, y1, endSize, endSize * 0.7);
        c.fillOutlined(end, 3);
    };
    for (const double k : {-1.0, 1.0}) {
        // The sign makes the legs move against each other, and a foot is raised only while it is
        // behind. At swing 1 the near foot is at x = 96, the far one at x = 48 and 10 higher. The
        // far leg and arm come in the first pass, in darker shades, so that the near leg and the
        // body cover them.
        const double a = k * sw;
        const double footX = cx + k * 4 + 20 * a;
        const double footY = 138 + lift * 0.3 - (a < 0 ? -10 * a : 0);
        bentLimb(cx + k * 6, hipY, footX, footY, 7, k < 0 ? w.legs.darker(0.15) : w.legs, 11, kInk.lighter(0.25), 8);
        if (k < 0) {
            // back arm, behind the body
            bentLimb(cx - 4, shoulderY + 4, cx - 4 + 18 * sw, shoulderY + 28, -5, w.top.darker(0.15), 9,
                     w.skin.darker(0.1), 5.5);
        }
    }
    // body
    c.roundRect(cx - 19, shoulderY - 4, 38, hipY - shoulderY + 10, 12);
    c.fillOutlined(w.top, 4);
    if (w.hatKind == Walker::Hat::helmet) {
        c.strokeLine(cx - 10, shoulderY - 2, cx - 10, hipY + 4, w.top.darker(0.25), 4);
        c.strokeLine(cx + 10, shoulderY - 2, cx + 10, hipY + 4, w.top.darker(0.25), 4);
    } else {
        c.strokeLine(cx - 17, shoulderY + 14, cx + 17, shoulderY + 14, w.top.lighter(0.45), 5);
    }
    // head
    const double headY = shoulderY - 26;
    c.circle(cx + 2, headY, 25);
    c.fillOutlined(w.skin, 4);
    eye(c, cx + 12, headY - 2, 5.5, w.angry);
    eye(c, cx + 24, headY - 2, 4.5, w.angry, 0.3);
    if (w.angry) {
        c.strokeLine(cx + 10, headY + 12, cx + 22, headY + 10, kInk, 3);
    } else {
        cairo_new_path(c.cr());
        // With y pointing down, angles grow clockwise on screen, so this arc is the lower part of
        // its circle, a smile. The hats' arcs between pi and 2 pi are upper parts for the same
        // reason.
        cairo_arc(c.cr(), cx + 16, headY + 8, 6, 0.2, M_PI - 0.6);
        c.setColor(kInk);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }
    switch (w.hatKind) {
    case Walker::Hat::cap:
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx + 2, headY - 4, 24, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        c.fillOutlined(w.hat, 4);
        c.roundRect(cx + 14, headY - 8, 20, 6, 3);
        c.fillOutlined(w.hat, 3);
        break;
    case Walker::Hat::swimcap:
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx + 2, headY - 2, 25, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(c.cr());
        c.fillOutlined(w.hat, 4);
        c.roundRect(cx + 4, headY - 9, 28, 10, 5);
        c.fillOutlined(palette::ice, 3);
        break;
    case Walker::Hat::helmet:
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), cx + 2, headY - 6, 25, M_PI, 2 * M_PI);
        cairo_close_path(c.cr());
        c.fillOutlined(w.hat, 4);
        break;
    case Walker::Hat::none:
        break;
    }
    // front arm: swings while running, strikes forward while hitting
    if (hitting) {
        // The arm turns from -2 rad, up and slightly back, towards 0.4, forward and a little down,
        // which it does not quite reach as phase stays below 1. In the last of 4 frames the angle
        // is -2 + 2.4 * 0.75 = -0.2, with the hand 35 ahead of the pivot and 7 above it.
        const double a = -2.0 + 2.4 * pose.phase();
        const double hx = cx + 8 + 36 * std::cos(a), hy = shoulderY + 6 + 36 * std::sin(a);
        limb(c, cx + 6, shoulderY + 6, hx, hy, w.top, 9);
        if (w.wrench) {
            // the spanner points on along the arm
            const double ux = std::cos(a), uy = std::sin(a);
            // (ux, uy) has length 1, so distances along it count from the hand: shaft to 22, head
            // at 25, and at 28 a smaller circle in the colour of the top, which reads as the
            // opening of the jaw. The hand is drawn afterwards, over the start of the shaft.
            limb(c, hx, hy, hx + 22 * ux, hy + 22 * uy, palette::grey.lighter(0.3), 6);
            c.circle(hx + 25 * ux, hy + 25 * uy, 7);
            c.fillOutlined(palette::grey.lighter(0.3), 3);
            c.circle(hx + 28 * ux, hy + 28 * uy, 3.5);
            c.setColor(w.top);
            cairo_fill(c.cr());
        }
        c.circle(hx, hy, 7);
        c.fillOutlined(w.skin, 3);
    } else {
        bentLimb(cx + 4, shoulderY + 4, cx + 4 - 18 * sw, shoulderY + 28, 5, w.top, 9, w.skin, 5.5);
    }
}

// The yeti is its own shape: a big shaggy body, a blue face and little horns.
void drawYeti(Canvas& c, const Pose& pose) {
    const double s = c.width() / 150.0;
    cairo_scale(c.cr(), s, s);
    const bool hitting = pose.action == "hit";
    const double sw = hitting ? 0 : pose.swing();
    const double bob = hitting ? 0 : -3 * std::abs(sw);
    const Rgb fur = Rgb::bytes(240, 244, 252), face = Rgb::bytes(120, 180, 235);
    for (const double k : {-1.0, 1.0}) {
        c.roundRect(70 + k * 16 - 11 + 12 * k * sw, 112 + bob, 22, 32, 10);
        c.fillOutlined(fur.darker(k < 0 ? 0.12 : 0.04), 4);
    }
    // shaggy body: a ring of tufts around a round core
    auto shag = [&] {
        for (int i = 0; i < 14; ++i) {
            const double a = i * M_PI / 7;
            c.circle(72 + 40 * std::cos(a), 82 + bob + 38 * std::sin(a), 12);
        }
        c.circle(72, 82 + bob, 42);
    };
    // Ink is stroked around every circle first; the fur then covers the inner lines and leaves 4
    // units of ink around the joint shape. The path is built twice because cairo_stroke uses it
    // up. In the opposite order the single circles would show.
    shag();
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 8);
    cairo_stroke(c.cr());
    shag();
    c.setColor(fur);
    cairo_fill(c.cr());
    // The cosine takes armRaise from 1 down towards -1, so the striking hand falls from y = 20
    // through 70 at the halfway point to just short of 120. Walking moves it by 10 around 110
    // instead.
    const double armRaise = hitting ? std::cos(M_PI * pose.phase()) : 0;
    const double handY = hitting ? 70 - 50 * armRaise : 110 + 10 * sw;
    limb(c, 100, 80 + bob, 124, handY + bob, fur, 16);
    c.circle(126, handY + bob, 11);
    c.fillOutlined(face, 3);
    c.polygon({{52, 40 + bob}, {46, 20 + bob}, {62, 36 + bob}});
    c.fillOutlined(palette::cream, 3);
    c.polygon({{92, 40 + bob}, {102, 20 + bob}, {84, 36 + bob}});
    c.fillOutlined(palette::cream, 3);
    c.ellipse(80, 62 + bob, 24, 20);
    c.fillOutlined(face, 3.5);
    eye(c, 74, 56 + bob, 5.5, true);
    eye(c, 90, 56 + bob, 5, true, 0.3);
    c.ellipse(84, 72 + bob, 9, hitting ? 6 : 3);
    c.fillOutlined(kInk.lighter(0.2), 2);
}

Walker kid(bool angry) {
    // The values go by position: top, legs, skin, hat, kind of hat, angry. A field added in the
    // middle of Walker would shift them here and in the family table.
    return {angry ? palette::red : Rgb::bytes(70, 150, 235), Rgb::bytes(60, 70, 120), palette::skin,
            angry ? Rgb::bytes(60, 60, 60) : palette::gold,  Walker::Hat::cap,        angry};
}

void drawAlien(Canvas& c, const Pose& pose) {
    const double s = c.width() / 100.0;
    cairo_scale(c.cr(), s, s);
    const bool shooting = pose.action == "hit";
    const double sw = shooting ? 0 : pose.swing();
    const Rgb body = Rgb::bytes(140, 220, 90);
    limb(c, 44, 70, 44 - 10 * sw, 94, body.darker(0.2), 7);
    limb(c, 54, 70, 54 + 10 * sw, 94, body.darker(0.1), 7);
    c.ellipse(50, 62, 16, 14);
    c.fillOutlined(body, 3);
    // antennae
    c.strokeLine(44, 22, 38, 8, kInk, 3);
    c.strokeLine(58, 22, 64, 8, kInk, 3);
    c.circle(38, 8, 4);
    c.fillOutlined(palette::gold, 2);
    c.circle(64, 8, 4);
    c.fillOutlined(palette::gold, 2);
    c.ellipse(51, 34, 22, 18);
    c.fillOutlined(body, 3);
    eye(c, 56, 32, 9, false, 0.3 + 0.1 * sw);
    // ray gun: glows brighter through the shot
    const double glow = shooting ? std::sin(M_PI * std::min(1.0, pose.phase() * 1.25)) : 0;
    limb(c, 58, 60, 76, 58, body, 6);
    c.roundRect(72, 52, 18, 10, 3);
    c.fillOutlined(palette::grey, 2.5);
    if (glow > 0.05) {
        c.circle(92, 57, 2 + 4 * glow);
        c.setColor(Rgb::bytes(200, 255, 120), 0.9);
        cairo_fill(c.cr());
    }
}

// ---- fliers, drawn facing right ----------------------------------------------------------------------

void drawGull(Canvas& c, const Pose& pose, bool angry) {
    const double s = c.width() / 112.0;
    cairo_scale(c.cr(), s, s);
    const double wing = std::cos(2 * M_PI * pose.phase()); // 1 up, -1 down
    const Rgb body = angry ? Rgb::bytes(250, 230, 230) : white;
    const Rgb wingColour = angry ? Rgb::bytes(200, 90, 90) : Rgb::bytes(200, 205, 215);
    // A swept wing from the shoulder to a tip that rises and falls with the beat, with dark feather tips.
    auto drawWing = [&](double shade, double sx) {
        // The tip travels between y = 12 with the wing up and y = 92 with it down. The control
        // points use the same factor with smaller reach, so the wing bends instead of turning
        // stiffly.
        const double tipX = sx - 40, tipY = 52 - 40 * wing;
        auto outline = [&] {
            cairo_new_path(c.cr());
            cairo_move_to(c.cr(), sx, 54);
            cairo_curve_to(c.cr(), sx - 6, 54 - 34 * wing, tipX + 14, tipY - 6 * wing, tipX, tipY);
            cairo_curve_to(c.cr(), tipX + 10, tipY + 14 * wing + 4, sx - 18, 62 - 8 * wing, sx - 22, 62);
            cairo_close_path(c.cr());
        };
        // The outline is rebuilt for each step, as filling, clipping and stroking each use up the
        // path. The ink comes last and outside the clip, so the dark tip does not cover it and its
        // full width shows.
        outline();
        c.setColor(wingColour.darker(shade));
        cairo_fill(c.cr());
        {
            Saved saved(c.cr());
            outline();
            cairo_clip(c.cr());
            c.circle(tipX, tipY, 14);
            c.setColor(kInk.lighter(0.35));
            cairo_fill(c.cr());
        }
        outline();
        c.setColor(kInk);
        cairo_set_line_width(c.cr(), 3.5);
        cairo_stroke(c.cr());
    };
    drawWing(0.2, 62);
    // tail and body
    c.polygon({{14, 58}, {34, 52}, {34, 66}});
    c.fillOutlined(body, 3.5);
    c.ellipse(54, 60, 28, 14);
    c.fillOutlined(body, 3.5);
    c.circle(82, 50, 13);
    c.fillOutlined(body, 3.5);
    c.polygon({{92, 48}, {108, 53}, {92, 57}});
    c.fillOutlined(palette::gold, 3);
    eye(c, 86, 47, 4, angry);
    drawWing(0.0, 56);
}

void drawBalloon(Canvas& c) {
    const Rgb stripeA = palette::red, stripeB = palette::gold;
    // ropes
    c.strokeLine(48, 118, 62, 150, kInk, 3);
    c.strokeLine(102, 118, 88, 150, kInk, 3);
    cairo_t* cr = c.cr();
    auto envelope = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 75, 4);
        cairo_curve_to(cr, 150, 4, 150, 80, 100, 122);
        cairo_line_to(cr, 50, 122);
        cairo_curve_to(cr, 0, 80, 0, 4, 75, 4);
        cairo_close_path(cr);
    };
    envelope();
    c.setColor(stripeA);
    cairo_fill(cr);
    {
        Saved saved(cr);
        envelope();
        cairo_clip(cr);
        // The ellipses have half widths of 6, 36 and 66 and share one path. Under the even-odd
        // rule a point inside three or one of them is filled, and inside two is not: gold in the
        // middle, red from 6 to 36 at the widest, then gold again. The scope keeps clip and fill
        // rule away from the drawing that follows.
        for (int i = 0; i < 3; ++i) {
            c.ellipse(75, 60, 12 + i * 30 - 6, 80);
        }
        c.setColor(stripeB);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
    envelope();
    c.setColor(kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    c.roundRect(46, 116, 58, 10, 4);
    c.fillOutlined(stripeB, 3);
    c.roundRect(56, 148, 38, 34, 5);
    c.fillOutlined(palette::brown, 4);
    c.strokeLine(58, 160, 92, 160, palette::brown.darker(0.3), 3);
}

void drawPterodactyl(Canvas& c, const Pose& pose) {
    const double wing = std::cos(2 * M_PI * pose.phase());
    const Rgb skin = Rgb::bytes(130, 190, 120);
    cairo_t* cr = c.cr();
    auto drawWing = [&](double shade) {
        // There is no scaling here, so coordinates are pixels of the 200 by 170 frame in the
        // family table. The wing's joint moves between y = 26 and y = 166, which uses nearly the
        // whole height.
        cairo_new_path(cr);
        cairo_move_to(cr, 80, 96);
        cairo_line_to(cr, 60, 96 - 70 * wing);
        cairo_line_to(cr, 8, 100 - 60 * wing);
        cairo_curve_to(cr, 40, 110 - 20 * wing, 70, 120, 120, 112);
        cairo_close_path(cr);
        c.fillOutlined(skin.darker(shade), 4);
    };
    drawWing(0.25);
    // tail
    c.polygon({{30, 118}, {90, 104}, {92, 122}});
    c.fillOutlined(skin, 4);
    c.ellipse(104, 112, 34, 18);
    c.fillOutlined(skin, 4);
    c.ellipse(108, 120, 18, 8);
    c.fillOutlined(palette::cream, 3);
    // legs
    c.strokeLine(100, 128, 94, 150, kInk, 5);
    c.strokeLine(112, 128, 112, 152, kInk, 5);
    // head, crest and beak
    c.polygon({{128, 82}, {100, 62}, {140, 76}});
    c.fillOutlined(palette::red, 3.5);
    c.circle(142, 88, 16);
    c.fillOutlined(skin, 4);
    c.polygon({{150, 84}, {196, 96}, {150, 100}});
    c.fillOutlined(palette::gold, 3.5);
    eye(c, 146, 84, 5, false);
    drawWing(0.0);
}

void drawPlane(Canvas& c, const Pose& pose) {
    const Rgb paint = Rgb::bytes(235, 80, 70);
    // tail fin and wing behind
    c.polygon({{6, 14}, {26, 34}, {10, 40}});
    c.fillOutlined(paint.darker(0.15), 3);
    c.roundRect(40, 24, 30, 10, 4);
    c.fillOutlined(paint.darker(0.25), 3);
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), 8, 38);
    cairo_curve_to(c.cr(), 40, 26, 90, 26, 110, 36);
    cairo_curve_to(c.cr(), 114, 46, 100, 54, 90, 54);
    cairo_line_to(c.cr(), 20, 50);
    cairo_close_path(c.cr());
    c.fillOutlined(paint, 3.5);
    c.roundRect(66, 28, 20, 10, 4);
    c.fillOutlined(palette::ice, 3);
    c.strokeLine(20, 44, 96, 46, paint.lighter(0.5), 3);
    c.roundRect(34, 46, 40, 10, 4);
    c.fillOutlined(paint.darker(0.1), 3);
    // wheels
    c.strokeLine(60, 54, 60, 66, kInk, 3);
    c.circle(60, 68, 5);
    c.fillOutlined(palette::grey, 2.5);
    // propeller: its blade length follows the spin
    c.circle(112, 42, 5);
    c.fillOutlined(palette::gold, 2.5);
    // The blade shows its full length twice per loop. Four frames give half heights of 19, 3, 19
    // and 3; a single frame stays at 19.
    const double blade = 16 * std::abs(std::cos(M_PI * pose.phase() * 2));
    c.ellipse(116, 42, 3, 3 + blade);
    c.fillOutlined(palette::grey.lighter(0.3), 2.5);
}

void drawSnake(Canvas& c, const Pose& pose, const Rgb& colour) {
    const double s = c.width() / 96.0;
    cairo_scale(c.cr(), s, s);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int i = 0; i <= 30; ++i) {
        const double x = 10 + i * 2.4;
        // The wave runs towards the head and moves on by one whole period per loop, so the last
        // frame leads into the first. The final factor makes it grow from 1.5 at the tail to 6.5
        // at the head.
        const double y = 26 - 5 * std::sin(i * 0.45 - 2 * M_PI * pose.phase()) * (i / 30.0 + 0.3);
        // After cairo_new_path there is no current point, so the first call acts as a move.
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 16);
    c.setColor(kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 10);
    c.setColor(colour);
    cairo_stroke(cr);
    c.ellipse(82, 22, 12, 9);
    c.fillOutlined(colour, 3);
    eye(c, 85, 18, 3.5, false);
    c.strokeLine(92, 25, 94, 27, palette::red, 2);
}

void drawRat(Canvas& c, const Pose& pose, const Rgb& fur) {
    const double sw = pose.swing();
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 36);
    cairo_curve_to(cr, 12, 38, 8, 30 + 6 * sw, 5, 20);
    cairo_set_line_width(cr, 5);
    c.setColor(kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    c.setColor(palette::skin);
    cairo_stroke(cr);
    // The two legs swing in opposite directions, and the body drawn after them hides where they
    // start.
    limb(c, 34, 42, 34 - 8 * sw, 52, fur.darker(0.2), 4);
    limb(c, 62, 42, 62 + 8 * sw, 52, fur.darker(0.2), 4);
    c.ellipse(48, 34, 26, 14);
    c.fillOutlined(fur, 3.5);
    c.ellipse(76, 30, 16, 11);
    c.fillOutlined(fur, 3.5);
    c.circle(68, 18, 6);
    c.fillOutlined(palette::skin, 3);
    c.circle(94, 32, 3);
    c.fillOutlined(Rgb::bytes(240, 130, 150), 2);
    eye(c, 80, 26, 3.5, true);
}

// ---- hovering shooters: a 120-pixel frame stretched over their 50-unit box ---------------------------

void drawCloud(Canvas& c, const Pose& pose, bool angry) {
    const bool attack = pose.action == "attack";
    // An attack swells once, from 0 to 1 and back; otherwise the cloud breathes between 0 and 1,
    // starting in the middle. The radii grow by 2 at the most.
    const double puff = attack ? std::sin(M_PI * pose.phase()) : 0.5 + 0.5 * pose.swing();
    const Rgb body = angry ? Rgb::bytes(120, 110, 140) : Rgb::bytes(240, 245, 255);
    const double g = 2 * puff;
    auto blobs = [&] {
        c.circle(36, 66, 22 + g);
        c.circle(60, 50, 28 + g);
        c.circle(86, 62, 24 + g);
        c.roundRect(18, 62, 86, 32 + g, 16);
    };
    blobs();
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 8);
    cairo_stroke(c.cr());
    blobs();
    c.setColor(body);
    cairo_fill(c.cr());
    eye(c, 50, 62, 6, angry, 0.1);
    eye(c, 72, 62, 6, angry, 0.1);
    if (attack) {
        c.ellipse(61, 80, 6, 3 + 5 * puff);
        c.fillOutlined(kInk.lighter(0.2), 2);
        // Above 0.5 means from one sixth to five sixths of the attack. Of 4 frames, the last three
        // show the flash.
        if (puff > 0.5) {
            c.polygon({{56, 94}, {48, 107}, {56, 107}, {50, 115}, {66, 101}, {58, 101}, {64, 94}});
            c.fillOutlined(palette::gold, 2.5);
        }
    } else {
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), 61, 74, 6, 0.3, M_PI - 0.3);
        c.setColor(kInk);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }
}

void drawBug(Canvas& c, const Pose& pose, bool bee) {
    const bool attack = pose.action == "attack";
    // The absolute cosine peaks twice per turn, so an attack has two wing beats and the idle loop
    // four. Eight idle frames alternate between 1 and 0, while four would all land on 1 and hold
    // the wings still.
    const double flap = std::abs(std::cos(2 * M_PI * pose.phase() * (attack ? 1 : 2)));
    const Rgb body = bee ? palette::gold : Rgb::bytes(90, 100, 110);
    for (int side = 0; side < 2; ++side) {
        // Centre and half height change by the same amount, so the upper edge of the wing stays at
        // y = 12 while the lower one moves between 56 and 40.
        c.ellipse(54 + side * 14, 34 - 8 * flap, 14, 22 - 8 * flap);
        c.fillOutlined(Rgb::bytes(210, 240, 255), 3);
    }
    c.ellipse(56, 66, 30, 22);
    c.fillOutlined(body, 4);
    if (bee) {
        Saved saved(c.cr());
        c.ellipse(56, 66, 30, 22);
        cairo_clip(c.cr());
        for (int i = 0; i < 3; ++i) {
            // The stripes run from 40 to 92, past the body's 44 to 88, and the clip trims them to
            // its shape.
            c.strokeLine(36 + i * 16, 40, 36 + i * 16, 92, kInk, 7);
        }
    }
    c.polygon({{24, 66}, {12, 60 + (attack ? 10 * flap : 4)}, {26, 74}});
    c.fillOutlined(kInk.lighter(0.3), 2);
    c.circle(90, 60, 16);
    c.fillOutlined(bee ? body.darker(0.1) : body.lighter(0.2), 4);
    eye(c, 96, 56, 6, attack);
    c.strokeLine(96, 46, 104, 30, kInk, 3);
    c.circle(104, 30, 3.5);
    c.fillOutlined(body, 2);
    for (int i = 0; i < 3; ++i) {
        c.strokeLine(44 + i * 14, 86, 40 + i * 14, 100, kInk, 3);
    }
}

void drawUfo(Canvas& c, const Pose& pose) {
    c.ellipse(60, 48, 24, 22);
    c.fillOutlined(palette::ice.lighter(0.3), 4);
    // the pilot
    c.circle(60, 50, 11);
    c.fillOutlined(Rgb::bytes(140, 220, 90), 3);
    eye(c, 62, 48, 4.5, false, 0.2);
    // The hull goes over the dome and the pilot, so both seem to rise out of it.
    c.ellipse(60, 68, 52, 16);
    c.fillOutlined(palette::grey.lighter(0.2), 4);
    c.ellipse(60, 74, 30, 7);
    c.fillOutlined(palette::grey.darker(0.2), 3);
    for (int i = 0; i < 5; ++i) {
        // Each frame moves the lit lamps one place to the left: index 1 lights lamp 2, index 2
        // lamps 1 and 4, index 3 lamps 0 and 3. The pattern repeats after three frames, so a loop
        // joins up when count is a multiple of 3.
        const bool lit = (i + pose.index) % 3 == 0;
        c.circle(24 + i * 18, 67 + (i == 0 || i == 4 ? -2 : 1), 4.5);
        c.fillOutlined(lit ? palette::gold : palette::gold.darker(0.45), 2);
    }
}

// ---- the family table --------------------------------------------------------------------------------

using Painter = std::function<void(Canvas&, const Pose&)>;

// The size has to suit the painter. Walkers, yeti, alien, gull and snake scale themselves by the
// width; the others draw in plain pixels, so a new size needs new coordinates there.
struct Family {
    int width;
    int height;
    Painter paint;
};

const std::map<std::string, Family>& families() {
    // Built on the first call and used for both parsing names and drawing. A key must not end in a
    // digit or an underscore, because parseName strips those before it compares.
    static const std::map<std::string, Family> table = {
        {"child", {150, 150, [](Canvas& c, const Pose& p) { drawWalker(c, kid(false), p); }}},
        {"child_red", {150, 150, [](Canvas& c, const Pose& p) { drawWalker(c, kid(true), p); }}},
        {"alien", {kAlienFrameSize, kAlienFrameSize, drawAlien}},
        {"swimmer",
         {150, 150,
          [](Canvas& c, const Pose& p) {
              drawWalker(c,
                         {Rgb::bytes(60, 200, 200), Rgb::bytes(250, 120, 60), palette::skin, palette::red,
                          Walker::Hat::swimcap},
                         p);
          }}},
        {"mechanic",
         {150, 150,
          [](Canvas& c, const Pose& p) {
              // The two flags at the end are angry and wrench. Top and legs share a colour, so
              // they look like one suit.
              drawWalker(c,
                         {Rgb::bytes(80, 110, 200), Rgb::bytes(80, 110, 200), palette::skinDark, palette::gold,
                          Walker::Hat::helmet, false, true},
                         p);
          }}},
        {"yeti", {150, 150, drawYeti}},
        {"gul", {112, 100, [](Canvas& c, const Pose& p) { drawGull(c, p, false); }}},
        {"gul_red", {112, 100, [](Canvas& c, const Pose& p) { drawGull(c, p, true); }}},
        {"hot_air", {150, 190, [](Canvas& c, const Pose&) { drawBalloon(c); }}},
        {"dino", {200, 170, drawPterodactyl}},
        {"plane", {128, 80, drawPlane}},
        {"snake", {96, 40, [](Canvas& c, const Pose& p) { drawSnake(c, p, Rgb::bytes(70, 140, 230)); }}},
        {"snake_blue", {96, 40, [](Canvas& c, const Pose& p) { drawSnake(c, p, Rgb::bytes(70, 140, 230)); }}},
        {"snake_orange", {96, 40, [](Canvas& c, const Pose& p) { drawSnake(c, p, Rgb::bytes(245, 150, 40)); }}},
        {"snake_green", {96, 40, [](Canvas& c, const Pose& p) { drawSnake(c, p, Rgb::bytes(120, 200, 60)); }}},
        {"rat", {100, 56, [](Canvas& c, const Pose& p) { drawRat(c, p, Rgb::bytes(150, 140, 150)); }}},
        {"rat_green", {100, 56, [](Canvas& c, const Pose& p) { drawRat(c, p, Rgb::bytes(130, 190, 90)); }}},
        {"cloud", {120, 120, [](Canvas& c, const Pose& p) { drawCloud(c, p, false); }}},
        {"cloud_angry", {120, 120, [](Canvas& c, const Pose& p) { drawCloud(c, p, true); }}},
        {"cloud_red", {120, 120, [](Canvas& c, const Pose& p) { drawCloud(c, p, true); }}},
        {"fly", {120, 120, [](Canvas& c, const Pose& p) { drawBug(c, p, false); }}},
        {"bee", {120, 120, [](Canvas& c, const Pose& p) { drawBug(c, p, true); }}},
        {"ufo", {120, 120, drawUfo}},
    };
    return table;
}

/// A frame name split into its family, action and number ("child_red_run_3.png", "gul_7.png",
/// "gul_red0004.png", "hot_air.png").
struct ParsedName {
    std::string family;
    std::string action;
    int index = 1;
};

ParsedName parseName(const std::string& name) {
    // Cuts four characters, so the name has to end in an extension of that length.
    // child_red_run_3.png gives index 3, family child_red and action run; gul_red0004.png gives
    // index 4, family gul_red and an empty action.
    std::string stem = name.substr(0, name.size() - 4);
    size_t digits = stem.size();
    // The cast is needed because std::isdigit is undefined for negative char values.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) {
        --digits;
    }
    ParsedName parsed;
    // A name without a number keeps index 1. std::stoi reads leading zeros as plain decimal and
    // throws when the number does not fit an int.
    if (digits < stem.size()) {
        parsed.index = std::stoi(stem.substr(digits));
        stem = stem.substr(0, digits);
    }
    while (!stem.empty() && stem.back() == '_') {
        stem.pop_back();
    }
    // The longest family that the stem starts with; what follows is the action.
    for (const auto& [family, unused] : families()) {
        // The underscore makes a family match whole words: planet would not count as plane. For
        // child_red_run both child and child_red match, and the length test keeps the longer one,
        // whatever the order of the table.
        if ((stem == family || stem.starts_with(family + "_")) && family.size() >= parsed.family.size()) {
            parsed.family = family;
            parsed.action = stem.size() > family.size() ? stem.substr(family.size() + 1) : "";
        }
    }
    // Nothing here catches this, so one unknown name ends the whole drawing. A name of digits
    // alone also ends up here, as its stem is empty.
    if (parsed.family.empty()) {
        throw std::runtime_error("no painter for the enemy frame " + name);
    }
    return parsed;
}

LooseImage bolt() {
    // Drawn white and light: the game tints enemy shots with its own colours. It points along +x, the heading
    // at which the game draws it unrotated.
    Canvas c(36, 18);
    c.polygon({{2, 7}, {19, 15}, {19, 9}, {34, 12}, {14, 3}, {14, 9}, {2, 5}});
    c.fillOutlined(white, 1.6);
    return c.finish("bolt.png");
}

LooseImage pollen() {
    Canvas c(20, 20);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // The petals reach 5 + 3.5 = 8.5 from the centre, which leaves 1.5 pixels of the canvas
        // for the outline.
        c.circle(10 + 5 * std::cos(a), 10 + 5 * std::sin(a), 3.5);
    }
    c.circle(10, 10, 5);
    c.fillOutlined(white, 1.4);
    return c.finish("pollen.png");
}

LooseImage ufoBall() {
    Canvas c(22, 22);
    // The inner circle lies up and to the left of the ball's centre, so the white spot looks like
    // a highlight.
    cairo_pattern_t* glow = cairo_pattern_create_radial(9, 9, 1, 11, 11, 10);
    cairo_pattern_add_color_stop_rgb(glow, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.45, 0.95, 0.35);
    c.circle(11, 11, 8.5);
    cairo_set_source(c.cr(), glow);
    cairo_fill_preserve(c.cr());
    // The drawing context holds its own reference to the pattern, so this gives up only the one
    // from its creation.
    cairo_pattern_destroy(glow);
    c.setColor(kInk);
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    return c.finish("ufo_ball.png");
}

} // namespace

std::vector<LooseImage> drawEnemies(const std::vector<std::string>& frameNames) {
    std::vector<ParsedName> parsed;
    std::map<std::pair<std::string, std::string>, int> counts;
    for (const std::string& name : frameNames) {
        parsed.push_back(parseName(name));
        // All names have to be read before the first frame is drawn, as a phase depends on the
        // highest number of its action. A new key starts at 0. Gaps do not lower the count: with
        // only frames 2 and 8 it is 8.
        int& count = counts[{parsed.back().family, parsed.back().action}];
        count = std::max(count, parsed.back().index);
    }
    std::vector<LooseImage> frames;
    for (size_t i = 0; i < frameNames.size(); ++i) {
        const ParsedName& p = parsed[i];
        // at finds an entry for each parsed name, because parseName returns only families taken
        // from this table.
        const Family& family = families().at(p.family);
        Canvas canvas(family.width, family.height);
        family.paint(canvas, {p.action, p.index, counts[{p.family, p.action}]});
        frames.push_back(canvas.finish(frameNames[i]));
    }
    // The shots have fixed names and come after the enemy frames, which keep the order of the
    // input.
    frames.push_back(bolt());
    frames.push_back(pollen());
    frames.push_back(ufoBall());
    return frames;
}

} // namespace zm::atlas
