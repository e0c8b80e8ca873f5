/*
 * Composes frame and sheet names from fixed lists, world ids and character codes, and holds the
 * table of backdrop rectangles. The glyph test and the tiles list both go through the same name
 * function, so they agree with each other. The world ids and the backdrop table are built on first
 * call and returned by reference, while the other lists are made anew for each caller.
 */
#include "FrameNames.hpp"

#include "Art.hpp"

namespace zm::atlas {

// Code 65 gives "65_market_deco_60.png". drawGlyphs spells out the same suffix itself, so the two
// must change together.
std::string glyphName(int code) {
    return std::to_string(code) + "_market_deco_60.png";
}

// Compares whole names against each code in the range, so a leading zero, as in
// "065_market_deco_60.png", or code 32 gives false.
bool isGlyphName(const std::string& name) {
    for (int code = kFirstGlyph; code <= kLastGlyph; ++code) {
        if (name == glyphName(code)) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& worldIds() {
    static const std::vector<std::string> ids = {"pink", "blue", "orange", "night", "green"};
    return ids;
}

std::vector<std::string> tilesFrameNames() {
    std::vector<std::string> names = {"white.png",         "circle.png",     "circleBlur.png",     "room_basic.png",
                                      "bullet_freeze.png", "feather_1.png",  "feather_2.png",      "smash.png",
                                      "freeze_flake.png",  "heal_cross.png", "money_particle.png", "bellhop_1.png",
                                      "bellhop_2.png"};
    // Five stems for each of five worlds give 25 names, such as "mine_open_night.png". With the 13
    // fixed names and 94 glyphs the list has 132 entries.
    for (const std::string& id : worldIds()) {
        for (const char* stem :
             {"bullet_cannon_", "bullet_cannon_seek_", "mine_closed_", "mine_open_", "silhouette_"}) {
            names.push_back(stem + id + ".png");
        }
    }
    for (int code = kFirstGlyph; code <= kLastGlyph; ++code) {
        names.push_back(glyphName(code));
    }
    return names;
}

std::vector<std::string> enemyProjectileNames() {
    return {"bolt.png", "pollen.png", "ufo_ball.png"};
}

std::vector<std::string> alienFrameNames() {
    return {"alien_hit_1.png", "alien_hit_2.png", "alien_hit_3.png", "alien_hit_4.png",
            "alien_hit_5.png", "alien_run_1.png", "alien_run_2.png", "alien_run_3.png"};
}

// Layers lie side by side in their sheet with 4 pixels between them: layer 3 covers x 3 to 642,
// layer 2 starts at 647 and layer 1 at 1291. The kept parts reach the source's bottom row, 356 +
// 604 = 960, except background_night_3, which ends at 957.
const std::vector<BackdropFrame>& backdropFrames() {
    static const std::vector<BackdropFrame> frames = {
        {"desertBackground", "desert_background_1.png", {0, 356, 640, 604}, 1291, 3},
        {"desertBackground", "desert_background_2.png", {0, 238, 640, 722}, 647, 3},
        {"desertBackground", "desert_background_3.png", {0, 86, 640, 874}, 3, 3},
        {"beachBackground", "background_blue_1.png", {0, 280, 640, 680}, 1291, 3},
        {"beachBackground", "background_blue_2.png", {0, 250, 640, 710}, 647, 3},
        {"beachBackground", "background_blue_3.png", {0, 230, 640, 730}, 3, 3},
        {"forestBackground", "background_orange_1.png", {0, 390, 640, 570}, 1291, 3},
        {"forestBackground", "background_orange_2.png", {0, 234, 640, 726}, 647, 3},
        {"forestBackground", "background_orange_3.png", {0, 0, 640, 960}, 3, 3},
        {"nightBackground", "background_night_1.png", {0, 408, 640, 552}, 1291, 3},
        {"nightBackground", "background_night_2.png", {0, 74, 640, 886}, 647, 3},
        {"nightBackground", "background_night_3.png", {0, 7, 640, 950}, 3, 3},
        {"marsBackground", "background_green_1.png", {0, 248, 640, 712}, 1291, 3},
        {"marsBackground", "background_green_2.png", {0, 120, 640, 840}, 647, 3},
        {"marsBackground", "background_green_3.png", {0, 0, 640, 960}, 3, 3},
    };
    return frames;
}

// The last three names must match the sheets that drawOverlays and drawUi return.
std::vector<std::string> sheetNames() {
    return {"tiles",           "enemies",        "desertBackground", "beachBackground", "forestBackground",
            "nightBackground", "marsBackground", "overlayone",       "overlaytwo",      "ui"};
}

} // namespace zm::atlas
