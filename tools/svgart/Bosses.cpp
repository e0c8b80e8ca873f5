/*
 * Draws the bosses and their parts as vector pictures from fixed coordinates, later shapes
 * covering earlier ones. The paint functions draw into a canvas they are given, so that composed
 * pictures can use them too, while the functions that return a Canvas choose its size and call the
 * matching painter. The animated bosses turn a frame number, counted from 1, into a few pose
 * values: mouth and cheeks for the storm cloud, claws, legs and height for the crab, and charge
 * for the death star. One drawing routine per boss then serves all its frames.
 */
#include "Art.hpp"
#include "Pieces.hpp"
#include "data/SvgArtNames.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zm::art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kStorm{150, 140, 186};

// The storm cloud's body and face; open is the mouth opening 0..1, puff swells the cheeks.
void paintStorm(Canvas& c, double open, double puff, bool squint, bool withMouthBox) {
    // Bolts hanging underneath.
    for (double x : {90.0, 280.0}) {
        // Two slanted pieces make one zigzag bolt: the lower starts 8 higher than the upper one
        // ends and is shifted to the left, so they overlap without a gap.
        c.oquad({x, 190}, {x + 16, 190}, {x + 2, 222}, {x - 8, 222}, kGold, 3);
        c.oquad({x - 8, 214}, {x + 6, 214}, {x - 12, 238}, {x - 14, 238}, kGold, 3);
    }
    // Puffing grows the body evenly about its middle: at puff 1 the top moves from 22 to 18 and
    // the height from 190 to 198, so the bottom drops from 212 to 216.
    cloudPuff(c, 6, 22 - puff * 4, 348, 190 + puff * 8, kStorm, 5);
    c.ellipse(180, 176, 140, 26, darker(kStorm, 0.15));
    // A small crown: this cloud is the boss of the others.
    const double crownY = 34;
    for (double x : {150.0, 180.0, 210.0}) {
        // The two middle corners coincide, which turns the four-cornered shape into a triangular
        // spike.
        c.oquad({x - 14, crownY}, {x, crownY - 26}, {x, crownY - 26}, {x + 14, crownY}, kGold, 3);
    }
    c.orect(136, crownY - 4, 88, 16, kGold, 3);
    c.ocircle(180, crownY + 4, 5, kRed, 2);
    // Cheeks, brows and eyes.
    for (double side : {-1.0, 1.0}) {
        // side mirrors the face about x = 180, putting the eyes at 128 and 232. The pupils and
        // their glints are shifted against side, so both eyes look slightly inwards.
        const double ex = 180 + side * 52;
        c.circle(180 + side * 92, 150, 20 + puff * 10, rgb(220, 150, 190), 0.7);
        c.ocircle(ex, 112, 22, kWhite, 4);
        c.circle(ex + side * -4, squint ? 116 : 114, squint ? 7 : 10, kInk);
        c.circle(ex + side * -7, 109, 3, kWhite);
        c.oline({ex - side * 30, 80}, {ex + side * 26, squint ? 92.0 : 88.0}, 9, darker(kStorm, 0.5), 3);
        if (squint) {
            // A lid in the cloud's own colour. It has to come after the eye, whose top edge is at
            // y = 90, because it works by painting over the upper part.
            c.rect(ex - 24, 90, 48, 16, kStorm);
        }
    }
    // Mouth: a grin that opens into a round gape.
    const double ry = 6 + 26 * open;
    // The half height runs from 6 when closed to 32 when fully open, always about (190, 170).
    c.oellipse(190, 170, 36 + 8 * open, ry, rgb(90, 30, 60), 4);
    // Tongue and teeth wait until there is room for them. In the shooting frames an opening of 0.3
    // at frame 4 is still too small, and they first show at frame 5 with 0.45. The teeth are
    // placed from ry, so they follow the upper lip.
    if (open > 0.3) {
        c.ellipse(190, 170 + ry * 0.45, 22 * open, ry * 0.4, rgb(236, 100, 130));
        c.rect(168, 170 - ry + 2, 12, 8, kWhite);
        c.rect(200, 170 - ry + 2, 12, 8, kWhite);
    }
    if (withMouthBox) {
        // A named box in the picture, not a painted shape. It spans 150 to 230 by 150 to 190, so
        // its centre is the mouth's centre, (190, 170); move both together.
        c.region(svgart::box::mouth, 150, 150, 80, 40);
    }
}

Canvas stormCloud(double open, double puff, bool squint, bool withMouthBox) {
    Canvas c(360, 240);
    paintStorm(c, open, puff, squint, withMouthBox);
    return c;
}

// A rounded belt with four evenly spaced wheels. w must be greater than h, since the wheel spacing
// is a third of the difference.
void track(Canvas& c, double x, double y, double w, double h) {
    c.oround(x, y, w, h, h / 2, rgb(60, 56, 64), 3);
    // The 0.1 keeps the last wheel when the added steps round to just past the end. For the saw
    // boss, x 36, w 186 and h 40 give wheels at 56, 104.7, 153.3 and 202, the last exactly on the
    // limit.
    for (double wx = x + h / 2; wx <= x + w - h / 2 + 0.1; wx += (w - h) / 3) {
        c.ocircle(wx, y + h / 2, h / 2 - 6, kSteel, 2);
        c.circle(wx, y + h / 2, 4, kInk);
    }
}

// The defaults are the resting pose, so a caller sets just the values its frame changes.
struct CrabPose {
    double clawLift = 0;  // up is negative
    double clawReach = 0; // forward (left) for the big claw
    double pincer = 0.3;  // open 0..1
    double legPhase = 0;  // -1..1
    // Added to the shell's y, so a negative value lifts the body; the feet do not follow it.
    double bob = 0;
    bool blink = false;
};

// facing 1 points the fingers to the left and -1 to the right, before any mirroring of the canvas.
// Every length scales with size, so one routine draws both claws.
void crabClaw(Canvas& c, Pt at, double size, double open, double facing, Color shell) {
    c.oellipse(at.x, at.y, size, size * 0.72, shell, 4);
    c.ellipse(at.x - facing * size * 0.2, at.y - size * 0.25, size * 0.4, size * 0.2, lighter(shell, 0.35));
    // Two fingers, opening apart.
    const double tipX = at.x - facing * size * 1.5;
    // The gap between the inner tips is size * (0.3 + 0.9 * open). For the big claw, size 44, that
    // is about 13 when shut and 53 when wide open.
    c.oquad({at.x - facing * size * 0.6, at.y - size * 0.5}, {tipX, at.y - size * (0.4 + open * 0.6)},
            {tipX + facing * 6, at.y - size * (0.2 + open * 0.5)}, {at.x - facing * size * 0.7, at.y - size * 0.05},
            shell, 4);
    c.oquad({at.x - facing * size * 0.7, at.y + size * 0.05}, {tipX + facing * 6, at.y + size * (0.1 + open * 0.4)},
            {tipX, at.y + size * (0.3 + open * 0.5)}, {at.x - facing * size * 0.6, at.y + size * 0.5},
            darker(shell, 0.1), 4);
}

// Drawn facing left, then mirrored: the game shows the frames as they are while the crab, on the tower's left,
// runs right at it, and mirrored on the right.
Canvas drawCrab(const CrabPose& pose) {
    Canvas c(svgart::kCrabWidth, svgart::kCrabHeight);
    // Maps x to width - x, so all coordinates up to the matching pop are in the left-facing
    // drawing: the big claw at x = 114 ends up on the right of the finished picture.
    c.push(Affine::scale(-1, 1).then(Affine::translate(svgart::kCrabWidth, 0)));
    const Color shell{226, 84, 62};
    const double cy = 190 + pose.bob;
    // Legs: three a side, stepping in counter-phase.
    for (int i = 0; i < 3; ++i) {
        for (double side : {-1.0, 1.0}) {
            // The sign flips from leg to leg and from side to side, so neighbouring legs and
            // opposite legs swing in opposite directions.
            const double phase = (i % 2 == 0 ? 1 : -1) * side * pose.legPhase;
            const Pt hip{197 + side * (60 + i * 26), cy + 30};
            const Pt knee{197 + side * (150 + i * 14) + phase * 10, cy + 10 + i * 12 - 12 * std::abs(phase)};
            const Pt foot{197 + side * (128 + i * 30) + phase * 20, 312 - 10 * std::abs(phase)};
            c.oline(hip, knee, 14, darker(shell, 0.15), 4);
            c.oline(knee, foot, 9, darker(shell, 0.15), 4);
        }
    }
    // Arms up to the claws.
    const Pt bigClaw{114 - pose.clawReach, 150 + pose.clawLift};
    // The small claw follows four fifths of the lift and none of the reach, so a strike is carried
    // by the big one.
    const Pt smallClaw{334, 164 + pose.clawLift * 0.8};
    c.oline({130, cy - 10}, {bigClaw.x + 30, bigClaw.y + 20}, 20, shell, 4);
    c.oline({264, cy - 10}, {smallClaw.x - 20, smallClaw.y + 18}, 16, shell, 4);
    // Shell.
    c.oellipse(197, cy, 128, 74, shell, 5);
    c.ellipse(197, cy + 30, 100, 34, darker(shell, 0.12));
    c.ellipse(170, cy - 36, 50, 18, lighter(shell, 0.35));
    for (double x : {140.0, 197.0, 254.0}) {
        c.circle(x, cy - 10, 6, darker(shell, 0.2));
    }
    // Eyes on stalks and a grumpy mouth.
    for (double side : {-1.0, 1.0}) {
        const Pt eye{197 + side * 38, cy - 118};
        c.oline({197 + side * 26, cy - 60}, {eye.x, eye.y + 14}, 10, shell, 4);
        c.ocircle(eye.x, eye.y, 20, kWhite, 4);
        if (pose.blink) {
            c.rect(eye.x - 14, eye.y - 2, 28, 5, kInk);
        } else {
            c.circle(eye.x - 6, eye.y + 2, 9, kInk);
            c.circle(eye.x - 9, eye.y - 2, 3, kWhite);
        }
        c.oline({eye.x - 20, eye.y - 26 + side * 4}, {eye.x + 16, eye.y - 20 - side * 4}, 6, kInk, 0);
    }
    c.oquad({170, cy + 4}, {224, cy + 4}, {214, cy + 16}, {180, cy + 16}, rgb(110, 30, 40), 3);
    // The claws come last to cover the ends of the arms, and because a raised big claw passes in
    // front of an eye: at lift -96 its centre is at y = 54, with the eye at 72.
    crabClaw(c, bigClaw, 44, pose.pincer, 1, shell);
    // The small claw opens to 0.6 of the big one's pincer value and faces the other way.
    crabClaw(c, smallClaw, 30, pose.pincer * 0.6, -1, shell);
    c.pop();
    return c;
}

} // namespace

// Uses the same pose rule as cloudBoss, with frame 3 squinting and half puffed. Change both
// together, or composed pictures will differ from the game's own frames.
void paintCloudBoss(Canvas& c, int frame) {
    paintStorm(c, 0, frame == 3 ? 0.5 : 0, frame == 3, false);
}

Canvas cloudBoss(int frame) {
    return stormCloud(0, frame == 3 ? 0.5 : 0, frame == 3, false);
}

// frame must be 1 to 10, as it indexes the tables unchecked. The cheeks fill up to frame 3 while
// the eyes squint, then empty as the mouth opens to its widest at frame 8.
Canvas cloudBossShoot(int frame) {
    static constexpr std::array<double, 10> kOpen{0.05, 0.05, 0.15, 0.3, 0.45, 0.6, 0.8, 1.0, 0.55, 0.2};
    static constexpr std::array<double, 10> kPuff{0.3, 0.7, 1.0, 0.9, 0.7, 0.5, 0.3, 0.1, 0.1, 0.1};
    return stormCloud(kOpen[frame - 1], kPuff[frame - 1], frame <= 3, true);
}

void paintBomberPlane(Canvas& c) {
    const Color body{92, 60, 130};
    // Far wing, tail, fuselage, near wing, cockpit and propeller.
    c.oquad({170, 80}, {230, 80}, {200, 16}, {176, 16}, darker(body, 0.25), 4);
    c.oquad({20, 60}, {70, 82}, {70, 104}, {8, 100}, darker(body, 0.1), 4);
    c.oquad({14, 20}, {38, 20}, {76, 80}, {40, 84}, body, 4);
    // Centre 180 and half width 158 put the nose at x = 338, which is where the propeller's hub is
    // drawn.
    c.oellipse(180, 92, 158, 42, body, 5);
    c.ellipse(170, 110, 140, 16, darker(body, 0.2));
    c.rect(60, 84, 250, 8, kGold);
    c.oquad({150, 100}, {230, 100}, {196, 168}, {160, 168}, lighter(body, 0.15), 4);
    c.star(186, 138, 10, kGold);
    c.oellipse(262, 72, 30, 18, kIce, 4);
    c.ellipse(256, 66, 12, 6, kWhite);
    c.orect(164, 124, 52, 12, rgb(60, 50, 60), 3);
    c.ocircle(338, 92, 14, kSteel, 3);
    c.oellipse(348, 92, 6, 56, rgb(220, 220, 230), 3);
}

Canvas bomb() {
    Canvas c(40, 40);
    c.oquad({-6, -16}, {6, -16}, {12, -28}, {-12, -28}, kRed, 2.5);
    c.orect(-6, -18, 12, 6, kSteel, 2);
    c.ocircle(0, 0, 16, rgb(60, 58, 78), 3);
    c.circle(-6, -6, 5, rgb(120, 120, 150));
    c.star(0, 4, 5, kGold);
    return c;
}

void paintSawBossBody(Canvas& c) {
    const Color paint{246, 176, 40};
    // Exhaust, log pile, body, cabin with the driver, the arm to the saw, tracks and bumper.
    c.orect(30, 56, 12, 58, kSteel, 3);
    c.circle(36, 44, 10, rgb(200, 200, 210), 0.8);
    c.circle(26, 28, 8, rgb(200, 200, 210), 0.6);
    for (double y : {120.0, 140.0}) {
        c.orect(8, y, 56, 16, rgb(160, 100, 50), 3);
        c.ocircle(64, y + 8, 8, rgb(220, 170, 110), 2.5);
    }
    c.oround(50, 108, 160, 92, 10, paint, 4);
    hazard(c, 54, 184, 152, 10);
    c.oround(70, 40, 84, 72, 8, darker(paint, 0.1), 4);
    c.orect(82, 50, 60, 46, kIce, 3);
    // The bear at the controls.
    c.ocircle(112, 78, 20, rgb(140, 90, 60), 3);
    c.ocircle(98, 60, 7, rgb(140, 90, 60), 2.5);
    c.ocircle(126, 60, 7, rgb(140, 90, 60), 2.5);
    c.oellipse(118, 86, 10, 7, rgb(220, 180, 140), 2);
    c.circle(121, 83, 3, kInk);
    c.circle(106, 74, 3, kInk);
    c.circle(120, 74, 3, kInk);
    c.oquad({92, 56}, {132, 56}, {128, 48}, {96, 48}, kRed, 2.5);
    c.rect(82, 50, 60, 6, kRed);
    // The arm ends in a bare joint at (218, 110); the blade is a separate picture, drawn by
    // paintSaw.
    c.oline({120, 140}, {218, 110}, 20, darker(paint, 0.2), 4);
    c.ocircle(120, 140, 14, kSteel, 3);
    c.ocircle(218, 110, 13, kSteel, 3);
    // Drawn after the body, whose lower edge at y = 200 it overlaps by 4, so no gap shows between
    // them.
    track(c, 36, 196, 186, 40);
    c.orect(206, 176, 31, 22, kSteel, 3);
}

// Painted around (0, 0), so a composed picture has to move the origin to where the blade belongs.
void paintSaw(Canvas& c) {
    const int teeth = 18;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * 2 * kPi / teeth;
        // With 18 teeth each has 20 degrees, of which the tooth takes 12 and the gap 8. Its front
        // edge is radial and its back slopes down from radius 62 to 50, which gives the blade its
        // direction.
        const double b = a + 2 * kPi / teeth * 0.6;
        const Pt p1{std::cos(a) * 46, std::sin(a) * 46}, p2{std::cos(a) * 62, std::sin(a) * 62};
        const Pt p3{std::cos(b) * 50, std::sin(b) * 50}, p4{std::cos(b) * 44, std::sin(b) * 44};
        c.oquad(p1, p2, p3, p4, rgb(220, 224, 232), 2.5);
    }
    // The disc has to follow the teeth: its radius of 50 covers their roots at 44 and 46.
    c.ocircle(0, 0, 50, kSteel, 3);
    c.circle(0, 0, 40, lighter(kSteel, 0.3));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2 + kPi / 4;
        c.ocircle(std::cos(a) * 26, std::sin(a) * 26, 6, kSteel, 2);
    }
    c.ocircle(0, 0, 12, kRed, 3);
    c.circle(0, 0, 4, kInk);
}

void paintDeathStar(Canvas& c, int frame) {
    const Color hull{150, 170, 160};
    // The hull fills the box, so the box's centre is the turning centre; the gun hangs from the centre to the
    // bottom edge, where its point lies.
    c.ocircle(130, 130, 125, hull, 5);
    c.ellipse(130, 130, 125, 14, darker(hull, 0.25));
    for (double y : {70.0, 190.0}) {
        for (double x = 50; x <= 210; x += 32) {
            const double dx = x - 130, dy = y - 130;
            // Keeps plates whose centre lies within 110 of the hull's centre. The outermost, at x
            // 50 and 210, are 80 across and 60 up or down, a distance of 100; rows 80 from the
            // middle would lose those end plates.
            if (dx * dx + dy * dy < 110 * 110) {
                c.rect(x - 10, y - 6, 20, 12, darker(hull, 0.12));
            }
        }
    }
    c.ellipse(100, 80, 40, 22, lighter(hull, 0.35));
    // Lights powering up one by one, and the eye dish.
    for (int i = 0; i < 6; ++i) {
        const double x = 50 + i * 32;
        // Two more lamps light with each frame: 2, 4, then all 6 at frame 3.
        const bool lit = i < frame * 2;
        c.ocircle(x, 130, 6, lit ? rgb(170, 255, 160) : darker(hull, 0.4), 2);
    }
    // Runs through 1/3, 2/3 and 1. The dish brightens with it while its halo grows, reaching
    // radius 46 and opacity 0.25 at frame 3.
    const double glow = frame / 3.0;
    c.ocircle(176, 82, 30, darker(hull, 0.3), 4);
    c.circle(176, 82, 30 + 16 * glow, rgb(100, 255, 150), 0.25 * glow);
    c.circle(176, 82, 18, mix(rgb(40, 60, 50), rgb(120, 255, 160), glow));
    c.circle(170, 76, 5, kWhite);
    c.ocircle(130, 150, 22, darker(kSteel, 0.2), 4);
    c.orect(118, 150, 24, 80, kSteel, 4);
    c.rect(122, 152, 6, 76, lighter(kSteel, 0.4));
    c.orect(110, 226, 40, 30, darker(kSteel, 0.3), 4);
    c.rect(116, 250, 28, 6, rgb(170, 255, 160));
}

// Turns a pose name and a frame counted from 1 into a CrabPose. "attack" has 6 frames and walking
// has 4, and both index their tables unchecked. Any name other than "idle" and "attack" is drawn
// as walking, and only "right" reverses the step.
Canvas crab(std::string_view pose, int frame) {
    CrabPose p;
    if (pose == "idle") {
        p.clawLift = -6.0 * (frame - 1);
        p.bob = frame == 2 ? -3 : 0;
        p.blink = frame == 3;
    } else if (pose == "attack") {
        // Raise, raise higher, open wide, wind up, strike down, recover.
        static constexpr std::array<double, 6> kLift{-30, -60, -86, -96, 22, 6};
        static constexpr std::array<double, 6> kReach{0, 0, -6, -14, 40, 16};
        static constexpr std::array<double, 6> kPincer{0.5, 0.8, 1.0, 1.0, 0.05, 0.3};
        // The blow falls between frames 4 and 5: the lift goes from -96 to 22 and the reach from
        // -14 to 40, while the pincer snaps from fully open to 0.05 and the body dips by 8.
        p.clawLift = kLift[frame - 1];
        p.clawReach = kReach[frame - 1];
        p.pincer = kPincer[frame - 1];
        p.bob = frame == 5 ? 8 : 0;
    } else {
        // Walking: the right-hand list steps the other way round.
        static constexpr std::array<double, 4> kPhase{-1, 0, 1, 0};
        p.legPhase = kPhase[frame - 1] * (pose == "right" ? -1 : 1);
        // The even frames are those with leg phase 0, so the body and claws rise while the feet
        // stand flat.
        p.bob = frame % 2 == 0 ? -4 : 0;
        p.clawLift = frame % 2 == 0 ? -8 : 0;
    }
    return drawCrab(p);
}

Canvas bomberPlane() {
    Canvas c(360, 180);
    paintBomberPlane(c);
    return c;
}

Canvas sawBossBody() {
    Canvas c(240, 240);
    paintSawBossBody(c);
    return c;
}

Canvas saw() {
    Canvas c(120, 120);
    paintSaw(c);
    return c;
}

Canvas deathStar(int frame) {
    // The size belongs to the painter's fixed coordinates: half of 260 is the 130 it uses as the
    // hull's centre.
    Canvas c(260, 260);
    paintDeathStar(c, frame);
    return c;
}

} // namespace zm::art
