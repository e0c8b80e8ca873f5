// zm_defenceshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]: plays level LEVEL ("2_3") for SECONDS of game time at a
// fixed step with its waves started at once and a tower of every defending room family built on the hotel, then
// writes the last frame to OUT.png.

#include "LevelRig.hpp"
#include "room_types/Room.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <memory>
#include <string>

namespace {

/// Builds room onto parent at the free place nearest the spot beside it (dx, dy in rooms); null when full.
std::shared_ptr<zm::Room> buildBeside(zm::PlayState& state, const std::shared_ptr<zm::Room>& parent,
                                      const char* className, double dx, double dy) {
    const double side = zm::Room::kSide * zm::rt().screen.r_scale;
    const auto place = state.findPlacement(parent->pos.x + dx * side, parent->pos.y + dy * side, side, side);
    if (!place) {
        return nullptr;
    }
    auto room = zm::makeRoom(className, place->x, place->y, &state);
    return room ? state.buildRoom(room, place->parent) : nullptr;
}

void buildTower(zm::PlayState& state) {
    std::shared_ptr<zm::Room> left = state.rootRoom;
    std::shared_ptr<zm::Room> right = state.rootRoom;
    for (const char* name : {"RoomShooter", "RoomFreeze3", "RoomMine"}) {
        left = buildBeside(state, left, name, -1, 1);
    }
    for (const char* name : {"RoomShooter4", "RoomHeal5", "RoomMine5"}) {
        right = buildBeside(state, right, name, 1, 1);
    }
    std::shared_ptr<zm::Room> top = state.rootRoom;
    for (const char* name : {"RoomHeal2", "RoomFreeze", "RoomShooter5"}) {
        top = buildBeside(state, top, name, 0, -1);
    }
    // The view the game itself fits to the tower after a placement.
    state.fixCameraPosition();
}

} // namespace

int main(int argc, char** argv) {
    const auto defend = [](zm::PlayState& state) {
        state.waveController->startWaves();
        buildTower(state);
    };
    return zm::levelShotMain("zm_defenceshot", std::string(ZM_BUNDLE_DIR) + "/", defend, argc, argv);
}
