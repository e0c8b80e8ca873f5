/*
 * Throws a mine along the tube's current aim and draws a fixed cover over the tube. The aim and
 * launch() come from TurretRoom; this class supplies the levels, the cover and the shot.
 */
#include "room_types/RoomMine.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/Aim.hpp"
#include "objects/Mine.hpp"

#include <array>

namespace zm {

namespace {

// Level 1 stays first because the constructor's default argument takes element 0.
constexpr std::array<RoomLevel, 5> kMineLevels{{
    {"RoomMine", "room_mine_", "1"},
    {"RoomMine2", "room_mine2_", "2"},
    {"RoomMine3", "room_mine3_", "3"},
    {"RoomMine4", "room_mine4_", "4"},
    {"RoomMine5", "room_mine5_", "5"},
}};

/// Throwing speed in design units per second.
constexpr double kThrowSpeed = 300.0;
constexpr int kMineTypecount = 3;

} // namespace

std::span<const RoomLevel> mineLevels() {
    return kMineLevels;
}

RoomMine::RoomMine(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level)
    : TurretRoom(x, y, world, options, level, TurretArt::MineTube) {
    typecount = kMineTypecount;
    overlaySvg = SvgLoader(std::string(svg_root) + svgart::mineLauncherCover(prefix, worldId()), true);
}

void RoomMine::draw() {
    // The cover has to come after the base drawing to lie on top of the tube.
    TurretRoom::draw();
    if (exists && overlaySvg) {
        drawArt(*overlaySvg, 0.0);
    }
}

// The target goes unused: the mine follows currentAim, wherever the enemy is, and the same angle
// goes to the sound patch.
void RoomMine::fire(const std::shared_ptr<Enemy>&) {
    rt().pd->send(pdmsg::aimMine, {currentAim});
    const Vec2 c = center();
    launch(std::make_shared<Mine>(c.x, c.y, world, mineSettingsOf(settingName)),
           aimDirection(currentAim).mult(kThrowSpeed * rt().screen.r_scale));
}

} // namespace zm
