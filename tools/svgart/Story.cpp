/*
 * Paints the story and tutorial pictures, 768 by 1024 units, each with a card for words above a
 * postcard scene. storyPicture is the entry: a help name goes to helpScreen with its frame number,
 * and any other name is looked up in kScenes, whose row gives the palette, the owner's mood and
 * the prop. The layers go down in a fixed order, words card, postcard, hotel and prop, then owner,
 * so later ones stand in front. Hotels, rooms, bees and saucers are drawn at their own origin and
 * placed by a pushed Affine, so each push needs its pop before the next item is drawn.
 */
#include "Art.hpp"
#include "Pieces.hpp"
#include "data/SvgArtNames.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace zm::art {

namespace {

constexpr double kPi = std::numbers::pi;
// The card's title and text lie on a card over the upper part; the picture is a postcard below it.
constexpr double kWordsLeft = 40;
constexpr double kWordsTop = 40;
constexpr double kWordsWidth = 688;
constexpr double kWordsHeight = 420;
// The words end at y 460, which leaves a gap of 20 above the postcard.
constexpr double kCardTop = 480;
// Ground line shared by the scenery, hotelAt and the owner. Fixed heights elsewhere, such as the
// rooms at y 636, are worked out from 900 and have to move with it.
constexpr double kGroundY = 900;

// What a scene shows besides the owner. The switch in prop has no default, so a new value draws
// nothing until it gets a case there.
enum class Prop {
    None,
    GunRoom,
    MineRoom,
    HealRoom,
    Detonator,
    Swimmer,
    Gulls,
    Phone,
    FreezeRoom,
    Bees,
    Blast,
    SawBoss,
    Moon,
    MoneyBags,
    Papers,
    Bomber,
    Planets,
    Ufos,
    DeathStar,
    Suitcase
};

// name is the key storyPicture compares, world selects the palette and mood is handed on to owner.
// The views point at string literals, so they stay valid for the whole run.
struct Scene {
    std::string_view name;
    std::string_view world;
    int mood;
    Prop prop;
};

// Searched from the top, so the first row would win if a name came twice.
constexpr Scene kScenes[] = {
    {"level_overlay_1_1", "pink", 0, Prop::None},       {"level_overlay_1_2", "pink", 0, Prop::GunRoom},
    {"level_overlay_1_3", "pink", 0, Prop::MineRoom},   {"level_overlay_1_4", "pink", 0, Prop::HealRoom},
    {"level_overlay_1_5", "pink", 1, Prop::Detonator},  {"level_overlay_2_1", "blue", 0, Prop::Swimmer},
    {"level_overlay_2_2", "blue", 1, Prop::Gulls},      {"level_overlay_2_3", "blue", 1, Prop::Phone},
    {"level_overlay_2_5", "blue", 0, Prop::FreezeRoom}, {"level_overlay_3_1", "orange", 2, Prop::Bees},
    {"level_overlay_3_2", "orange", 2, Prop::None},     {"level_overlay_3_3", "orange", 1, Prop::Blast},
    {"level_overlay_3_5", "orange", 1, Prop::SawBoss},  {"level_overlay_4_1", "night", 1, Prop::Moon},
    {"level_overlay_4_2", "night", 0, Prop::MoneyBags}, {"level_overlay_4_3", "night", 1, Prop::Papers},
    {"level_overlay_4_5", "night", 1, Prop::Bomber},    {"level_overlay_5_1", "green", 0, Prop::Planets},
    {"level_overlay_5_2", "green", 1, Prop::Ufos},      {"level_overlay_5_4", "green", 2, Prop::None},
    {"level_overlay_5_5", "green", 1, Prop::DeathStar}, {"level_overlay_end", "pink", 3, Prop::Suitcase},
};

// The postcard: sky, a far band of hills in the world's colours and the ground.
void postcard(Canvas& c, const Palette& p, double top) {
    c.oround(40, top, 688, 1000 - top, 44, lighter(p.top, 0.35), 6);
    const std::string_view id = p.id;
    if (id == "night" || id == "green") {
        // The dark sky repeats the card's rectangle and corner radius, so it covers the light one
        // without showing past the corners.
        c.round(40, top, 688, 1000 - top, 44, id == "night" ? rgb(24, 30, 80) : rgb(60, 40, 90));
        for (int i = 0; i < 24; ++i) {
            // The remainders scatter the stars without a random source, so each run gives the same
            // sky. Star 5 has 685 mod 640 = 45 and 445 mod 300 = 145, which puts it at x 115 and
            // 165 below the top.
            c.circle(70 + std::fmod(i * 137.0, 640), top + 20 + std::fmod(i * 89.0, 300), 3, kWhite);
        }
    }
    // The far scenery of each world, kept inside the card.
    const double far = kGroundY;
    if (id == "pink") {
        // Mesas and a cactus.
        const Color mesa = mix(p.bottom, p.trim, 0.4);
        c.oquad({80, far}, {110, far - 120}, {250, far - 120}, {280, far}, mesa, 4);
        c.rect(110, far - 120, 140, 14, lighter(mesa, 0.25));
        c.oquad({500, far}, {530, far - 80}, {660, far - 80}, {700, far}, darker(mesa, 0.1), 4);
        c.orect(330, far - 110, 20, 110, rgb(110, 190, 80), 4);
        c.orect(306, far - 80, 14, 40, rgb(110, 190, 80), 3);
        c.orect(360, far - 96, 14, 36, rgb(110, 190, 80), 3);
    } else if (id == "blue") {
        // The sea with a palm tree.
        c.rect(40, far - 70, 688, 70, p.wave);
        c.rect(40, far - 70, 688, 8, lighter(p.wave, 0.45));
        c.oquad({640, far}, {652, far - 150}, {664, far - 150}, {660, far}, rgb(150, 95, 60), 3);
        for (double a : {-2.6, -1.9, -1.2, -0.5}) {
            // y grows downward, so the negative sines lift the fronds, and the added 20 makes them
            // droop again. At -0.5 the tip is about 61 right of the trunk, at x 719, still inside
            // the card's edge at 728.
            c.oline({658, far - 150}, {658 + std::cos(a) * 70, far - 150 + std::sin(a) * 40 + 20}, 14,
                    rgb(110, 190, 80), 3);
        }
    } else if (id == "orange") {
        // Snowy peaks and pines.
        const Color rock = mix(p.ground, p.trim, 0.3);
        // Naming the summit twice turns the four-cornered shape into a triangle; the caps, the
        // pines and the other peak do the same.
        c.oquad({60, far}, {230, far - 260}, {230, far - 260}, {400, far}, rock, 4);
        // The cap's lower corners lie on the mountain's slopes: 52 below the summit the sides are
        // 170 / 260 * 52 = 34 out, which gives x 196 and 264.
        c.quad({196, far - 208}, {230, far - 260}, {230, far - 260}, {264, far - 208}, kWhite);
        c.oquad({330, far}, {500, far - 200}, {500, far - 200}, {700, far}, darker(rock, 0.1), 4);
        c.quad({470, far - 165}, {500, far - 200}, {500, far - 200}, {530, far - 165}, kWhite);
        for (double x : {110.0, 370.0, 690.0}) {
            c.oquad({x - 28, far}, {x, far - 90}, {x, far - 90}, {x + 28, far}, rgb(60, 130, 70), 3);
        }
    } else if (id == "night") {
        // A skyline of lit towers.
        const double towers[][3] = {{60, 80, 200}, {150, 70, 150}, {230, 90, 260}, {360, 70, 180}, {610, 90, 220}};
        for (const auto& t : towers) {
            c.orect(t[0], far - t[2], t[1], t[2], rgb(40, 36, 78), 3);
            for (double wy = far - t[2] + 16; wy < far - 20; wy += 28) {
                for (double wx = t[0] + 12; wx < t[0] + t[1] - 16; wx += 22) {
                    // Lights a window when the sum of its coordinates divides by 3. In the first
                    // tower 94 + 716 = 810 is lit and 72 + 716 = 788 is not. One step right and
                    // one up changes the sum by 22 - 28 = -6, so lit windows line up along
                    // diagonals.
                    c.rect(wx, wy, 10, 14, static_cast<int>(wx + wy) % 3 == 0 ? p.glass : rgb(70, 64, 120));
                }
            }
        }
    } else {
        // Craters and a ringed planet.
        c.ocircle(140, top + 90, 40, p.top, 4);
        c.ellipse(140, top + 90, 66, 10, p.accent, 0.8);
        for (double x : {140.0, 380.0, 620.0}) {
            // Centred just above the ground line; the ground painted below hides the lower part,
            // so only the upper rims show.
            c.oellipse(x, far - 6, 70, 22, darker(p.ground, 0.2), 3);
            c.ellipse(x, far - 2, 50, 12, darker(p.ground, 0.4));
        }
    }
    const Color ground = id == "night" ? rgb(30, 26, 50) : p.ground;
    c.round(40, kGroundY, 688, 100, 44, ground);
    // Fills in the rounded upper corners of the ground, while its bottom corners stay round to
    // match the card.
    c.rect(40, kGroundY, 688, 40, ground);
    c.rect(40, kGroundY, 688, 8, lighter(ground, 0.3));
}

// The card under the words, with the box the game lays them out in.
void wordCard(Canvas& c, Color fill) {
    c.oround(kWordsLeft, kWordsTop, kWordsWidth, kWordsHeight, 40, fill, 6);
    // Uses the same four constants as the drawn card, so the box given to the game cannot drift
    // away from the picture.
    c.region(svgart::box::words, kWordsLeft, kWordsTop, kWordsWidth, kWordsHeight);
}

// x is the left edge and k the scale. Scaling comes first and leaves the shift unscaled, so the
// base lands on the ground for any k: at 1.3 the hotel is 312 high and its top is at y 588.
void hotelAt(Canvas& c, const Palette& p, double x, double k) {
    c.push(Affine::scale(k, k).then(Affine::translate(x, kGroundY - 240 * k)));
    paintHotel(c, p);
    c.pop();
}

// x and y are the top left corner after scaling. The callable draws in the room's own units and
// may push further transforms, as long as it pops them before it returns.
template <typename Paint> void roomAt(Canvas& c, double x, double y, double k, Paint paint) {
    c.push(Affine::scale(k, k).then(Affine::translate(x, y)));
    paint();
    c.pop();
}

// x and y are the middle of the body. The wings come first so that the body covers their roots.
void bee(Canvas& c, double x, double y, double k) {
    c.push(Affine::scale(k, k).then(Affine::translate(x, y)));
    c.oellipse(-6, -14, 10, 14, rgb(220, 240, 255), 2);
    c.oellipse(8, -14, 10, 14, rgb(220, 240, 255), 2);
    c.oellipse(0, 0, 20, 14, kGold, 3);
    c.rect(-6, -12, 6, 24, kInk);
    c.rect(6, -12, 5, 24, kInk);
    c.circle(14, -3, 3, kWhite);
    c.pop();
}

// The beam is drawn first and hangs from the saucer to 120 * k below y; disc and dome then cover
// its upper end.
void ufo(Canvas& c, double x, double y, double k) {
    c.push(Affine::scale(k, k).then(Affine::translate(x, y)));
    c.quad({-20, 10}, {20, 10}, {50, 120}, {-50, 120}, rgb(200, 255, 150), 0.3);
    c.oellipse(0, -10, 26, 22, kIce, 3);
    c.oellipse(0, 6, 60, 16, kSteel, 4);
    for (double lx : {-36.0, 0.0, 36.0}) {
        c.circle(lx, 8, 5, rgb(190, 255, 120));
    }
    c.pop();
}

// Draws at fixed places, mostly on the right since the owner stands on the left. Within a case the
// order matters wherever shapes overlap.
void prop(Canvas& c, const Palette& p, Prop what) {
    switch (what) {
    case Prop::None:
        c.ocircle(120, kCardTop + 70, 40, kGold, 4);
        break;
    case Prop::GunRoom:
        // A room 120 units high at scale 2.2 is 264 high, so y 636 stands it on the ground at 900.
        roomAt(c, 450, 636, 2.2, [&] {
            paintCannonBase(c, p);
            // Rotates about the turret's own origin first and then moves that origin to the room's
            // centre; the other order would swing it around the room's corner.
            c.push(Affine::rotate(0.6).then(Affine::translate(60, 60)));
            paintCannonTurret(c, p, 2);
            c.pop();
        });
        break;
    case Prop::MineRoom:
        roomAt(c, 430, 636, 2.2, [&] {
            paintCannonBase(c, p);
            c.push(Affine::rotate(0.5).then(Affine::translate(60, 60)));
            paintMineTube(c, p, 2);
            c.pop();
            // The cover gets the shift but not the rotation, and comes after the tube so that it
            // lies on top.
            c.push(Affine::translate(60, 60));
            paintMineCover(c, p, 2);
            c.pop();
        });
        mine(c, 380, 890, 16, p.metal, true);
        mine(c, 700, 560, 14, p.metal, false);
        break;
    case Prop::HealRoom:
        roomAt(c, 450, 636, 2.2, [&] {
            paintHealBase(c, p);
            paintHealLamp(c, 3, true);
        });
        break;
    case Prop::Detonator:
        hotelAt(c, p, 560, 1.3);
        c.oline({440, 880}, {560, 870}, 5, kInk, 0);
        c.orect(360, 830, 90, 60, rgb(150, 90, 50), 4);
        c.orect(397, 776, 16, 54, kSteel, 3);
        c.orect(366, 766, 78, 16, kRed, 3);
        break;
    case Prop::Swimmer:
        c.round(380, 800, 348, 100, 20, p.wave);
        c.oellipse(500, 800, 50, 14, lighter(p.wave, 0.3), 3);
        c.ocircle(560, 790, 42, rgb(120, 200, 120), 4);
        c.orect(518, 772, 84, 16, rgb(60, 60, 70), 3);
        c.ocircle(542, 780, 12, kIce, 3);
        c.ocircle(578, 780, 12, kIce, 3);
        c.oellipse(560, 812, 14, 8, kRed, 3);
        // This strip of water goes over the head, which reaches down to y 832, so the swimmer
        // seems to be in the pool and not in front of it.
        c.quad({380, 808}, {728, 808}, {728, 818}, {380, 818}, lighter(p.wave, 0.4));
        hotelAt(c, p, 620, 0.8);
        break;
    case Prop::Gulls:
        hotelAt(c, p, 560, 1.2);
        gull(c, 560, 540, 1.9, 0.2, false);
        gull(c, 660, 640, 1.5, 0.8, true);
        gull(c, 430, 660, 1.3, 0.5, false);
        break;
    case Prop::Phone:
        hotelAt(c, p, 580, 1.2);
        c.orect(380, 560, 60, 110, rgb(60, 50, 70), 4);
        c.rect(387, 572, 46, 76, kIce);
        c.ocircle(410, 658, 5, kSteel, 2);
        for (int i = 0; i < 3; ++i) {
            // Each stroke moves 16 right and 12 up from the last. The double literals matter: an
            // int expression in braces would be a narrowing conversion to the point's fields.
            c.line({452.0 + i * 16, 580.0 - i * 12}, {472.0 + i * 16, 560.0 - i * 12}, 6, kGold);
        }
        break;
    case Prop::FreezeRoom:
        roomAt(c, 450, 636, 2.2, [&] { paintOneShotRoom(c, p, "freeze_room_"); });
        snowflake(c, 420, 560, 26, kIce);
        snowflake(c, 690, 540, 20, kWhite);
        break;
    case Prop::Bees:
        hotelAt(c, p, 540, 1.3);
        for (int i = 0; i < 8; ++i) {
            // Fixed scatter within x 420 to 709 and y 520 to 739; bee 4 has 332 % 290 = 42 and 284
            // % 220 = 64, so it flies at 462, 584.
            bee(c, 420 + (i * 83) % 290, 520 + (i * 71) % 220, 1.7);
        }
        break;
    case Prop::Blast:
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            // Start and end are both the centre, so each ray is a triangle. Rays are pi / 6, about
            // 0.52, apart and 0.25 wide, which leaves gaps between them.
            c.quad({570, 720}, {570 + std::cos(a) * 150, 720 + std::sin(a) * 150},
                   {570 + std::cos(a + 0.25) * 110, 720 + std::sin(a + 0.25) * 110}, {570, 720},
                   i % 2 == 0 ? kGold : kRed);
        }
        // At scale 1.5 a 120 unit room is 180 wide, so this corner puts its middle at 570, 720,
        // where the rays meet. It has to follow them to cover their centre.
        roomAt(c, 480, 630, 1.5, [&] { paintOneShotRoom(c, p, "halo_room_"); });
        break;
    case Prop::SawBoss:
        roomAt(c, 410, 604, 1.2, [&] {
            c.push(Affine::translate(218, 110));
            // The saw goes first so that the body is drawn over it.
            paintSaw(c);
            c.pop();
            paintSawBossBody(c);
        });
        break;
    case Prop::Moon:
        c.ocircle(440, 540, 56, rgb(255, 250, 200), 4);
        c.circle(420, 520, 12, rgb(230, 224, 170));
        c.circle(460, 565, 8, rgb(230, 224, 170));
        hotelAt(c, p, 560, 1.4);
        break;
    case Prop::MoneyBags:
        for (int i = 0; i < 5; ++i) {
            // Bags 0 to 2 form the bottom row at x 500, 600 and 700; bags 3 and 4 lie on top at
            // 550 and 650, 96 higher.
            const double x = 500 + (i % 3) * 100 + (i / 3) * 50, y = 850 - (i / 3) * 96;
            c.oellipse(x, y, 54, 48, rgb(200, 170, 110), 4);
            c.orect(x - 14, y - 62, 28, 16, rgb(170, 140, 90), 3);
            c.star(x, y, 18, kGold);
        }
        break;
    case Prop::Papers:
        // The sheet is laid out around 0, 0, so it tilts about its middle before it is moved to
        // 580, 700.
        c.push(Affine::scale(1.4, 1.4).then(Affine::rotate(0.12)).then(Affine::translate(580, 700)));
        c.orect(-70, -100, 140, 190, kWhite, 4);
        for (double y = -70; y < 40; y += 18) {
            c.rect(-50, y, 100, 5, rgb(180, 180, 190));
        }
        c.orect(-30, 50, 60, 30, kRed, 3);
        c.pop();
        break;
    case Prop::Bomber:
        hotelAt(c, p, 580, 1.1);
        roomAt(c, 370, 500, 1.0, [&] { paintBomberPlane(c); });
        roundBomb(c, 560, 700, 20);
        break;
    case Prop::Planets:
        c.ocircle(560, 620, 90, p.bottom, 5);
        c.ellipse(530, 590, 30, 20, lighter(p.bottom, 0.4));
        c.ellipse(560, 620, 150, 20, p.top, 0.8);
        c.ocircle(680, 530, 30, p.accent, 4);
        break;
    case Prop::Ufos:
        hotelAt(c, p, 560, 1.2);
        ufo(c, 520, 540, 1.5);
        ufo(c, 660, 640, 1.0);
        break;
    case Prop::DeathStar:
        hotelAt(c, p, 600, 1.0);
        roomAt(c, 400, 500, 1.0, [&] { paintDeathStar(c, 3); });
        break;
    // Only the sun and the hotel; storyPicture adds the case itself once the owner is drawn.
    case Prop::Suitcase:
        c.ocircle(150, 600, 70, rgb(255, 150, 80), 4);
        hotelAt(c, p, 540, 1.4);
        break;
    }
}

// The tutorial: a finger drags a room from its button up beside the hotel, then the gun room meets the gulls.
void helpScreen(Canvas& c, int frame) {
    const Palette& p = palette("pink");
    wordCard(c, kCream);
    postcard(c, p, kCardTop);
    // The scene is drawn larger about the foot of the card.
    c.push(Affine::translate(-384, -900).then(Affine::scale(1.3, 1.3)).then(Affine::translate(384, 900)));
    hotelAt(c, p, 324, 1.0);
    // The build buttons along the bottom of the screen.
    for (int i = 0; i < 3; ++i) {
        c.oround(150 + i * 170, 912, 100, 64, 14, kWhite, 4);
        roomAt(c, 176 + i * 170, 920, 0.4, [&] { paintCannonBase(c, p); });
    }
    const Pt start{200, 906}, end{504, 720};
    // Frame 1 gives 0 and frame 8 gives 1, and the clamp holds later frames at the end point.
    // Frame 4 gives 3 / 7, so the finger is near 330, 826. Dividing by 7.0 avoids integer
    // division.
    const double t = std::clamp((frame - 1) / 7.0, 0.0, 1.0);
    const Pt at{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    if (frame >= 9) {
        // The hotel covers x 324 to 444, so the finished room sits flush against its right side.
        roomAt(c, 444, 660, 1.0, [&] {
            paintCannonBase(c, p);
            c.push(Affine::rotate(-0.9 - 0.1 * (frame - 9)).then(Affine::translate(60, 60)));
            paintCannonTurret(c, p, 1);
            c.pop();
        });
        // Frame 9 shows no shot and each later frame adds one, further right and higher.
        for (int i = 0; i < frame - 9; ++i) {
            bullet(c, 560 + i * 20, 680 - i * 18, 18, kGold);
        }
        // Enlarged about the card's foot, the scene leaves the postcard above y 577: the gulls fly lower.
        gull(c, 600 - (frame - 9) * 10, 660, 0.9, (frame % 2) * 0.8, false);
        // Uses frame + 1 so that the two gulls beat their wings in turn.
        gull(c, 550 - (frame - 9) * 8, 620, 0.7, ((frame + 1) % 2) * 0.8, false);
    } else if (frame > 1) {
        // The ghost room and the line to its parent.
        c.line({at.x, at.y - 30}, {380, 760}, 4, kWhite);
        c.orect(at.x - 60, at.y - 90, 120, 120, kWhite, 3, kInk);
        roomAt(c, at.x - 60, at.y - 90, 1.0, [&] { paintCannonBase(c, p); });
    }
    if (frame < 10) {
        // A pointing hand.
        const Pt h = frame >= 9 ? end : at;
        c.oround(h.x - 18, h.y, 36, 56, 14, kSkin, 4);
        c.oround(h.x - 8, h.y - 34, 16, 44, 8, kSkin, 4);
        // Plain skin colour over the joint hides the outline at the finger's lower end.
        c.round(h.x - 18, h.y + 4, 36, 20, 10, kSkin);
    }
    c.pop();
}

} // namespace

// Returns a blank canvas for a name that is in neither group. A help name needs digits after its
// prefix, because std::stoi throws when it finds none.
Canvas storyPicture(std::string_view name) {
    Canvas c(768, 1024);
    if (name.starts_with("help_screen_")) {
        // The prefix is 12 characters long, so the rest is the frame number.
        helpScreen(c, std::stoi(std::string(name.substr(12))));
        return c;
    }
    for (const Scene& scene : kScenes) {
        if (scene.name != name) {
            continue;
        }
        const Palette& p = palette(scene.world);
        // Dark, for the cards' light words.
        wordCard(c, mix(kInk, p.bottom, 0.25));
        postcard(c, p, kCardTop);
        // Scenes without a prop get their hotel here; the others place it, if they show one,
        // inside prop.
        if (scene.prop == Prop::None) {
            hotelAt(c, p, 520, 1.6);
        }
        prop(c, p, scene.prop);
        // Drawn after the prop and 40 below the ground line, so the owner stands in front of the
        // hotel. In the last scene he moves right, and the case goes next to him.
        owner(c, scene.prop == Prop::Suitcase ? 300 : 200, kGroundY + 40, 1.0, scene.mood);
        if (scene.prop == Prop::Suitcase) {
            c.orect(380, 860, 90, 64, rgb(150, 90, 50), 4);
            c.orect(410, 846, 30, 14, rgb(110, 70, 40), 3);
        }
        return c;
    }
    return c;
}

} // namespace zm::art
