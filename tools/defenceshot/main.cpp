// zm_defenceshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]: plays level LEVEL ("2_3") for SECONDS of game time at a
// fixed step with its waves started at once and a tower of every defending room family built on the hotel, then
// writes the last frame to OUT.png.

#include "core/Camera.hpp"
#include "core/Core.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/FrameClock.hpp"
#include "engine/Host.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "room_types/Room.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    // The whole tower in view, a little below the top bar.
    if (const auto box = state.getTowerLimits()) {
        zm::Camera& camera = *zm::rt().quibG->camera;
        camera.scale = 0.6;
        camera.scroll.set((box->minX + box->maxX) / 2.0 - camera.w / 2.0 / camera.scale,
                          box->maxY - camera.h * 0.8 / camera.scale);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: zm_defenceshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    const std::string level = argv[1];
    const double seconds = std::atof(argv[2]);
    const std::string out = argv[3];
    zm::WindowOptions window;
    if (argc == 6) {
        window.width = std::atoi(argv[4]);
        window.height = std::atoi(argv[5]);
    }
    const std::string bundle = std::string(ZM_BUNDLE_DIR) + "/";
    auto record = zm::LevelRecord::load(bundle, zm::levelBaseName(level));
    if (!record) {
        std::fprintf(stderr, "zm_defenceshot: %s\n", record.error.c_str());
        return 2;
    }
    std::string error;
    auto backend = zm::SdlBackend::open(window, &error);
    if (!backend) {
        std::fprintf(stderr, "zm_defenceshot: %s\n", error.c_str());
        return 1;
    }
    auto graphics = std::make_shared<zm::quibGraphics>(std::move(backend), std::make_unique<zm::FixedStepClock>());

    zm::CoreOptions options;
    options.bundleRoot = bundle;
    const auto docs = std::filesystem::temp_directory_path() / "zm_defenceshot";
    std::filesystem::create_directories(docs);
    options.docRoot = docs.string() + "/";
    options.audio.noAudio = true;
    options.audio.fixedStep = true;
    options.loadDataTables = zm::installGameData;
    options.titleScreen = [shared = std::make_shared<zm::LevelRecord>(std::move(*record.value))] {
        zm::Runtime& rt = zm::rt();
        rt.player = std::make_shared<zm::PlayerModel>();
        if (const zm::World* world = rt.data->worlds.worldOfLevel(shared->baseName)) {
            rt.player->currentWorld = world;
        }
        // Mid-wave the player has long tapped the story card away.
        zm::LevelScreens screens = zm::defaultLevelScreens();
        screens.storyCard = nullptr;
        auto state = zm::PlayState::create(shared, std::move(screens));
        state->waveController->startWaves();
        buildTower(*state);
        return state;
    };
    auto game = zm::Core::start(graphics, std::move(options), &error);
    if (!game) {
        std::fprintf(stderr, "zm_defenceshot: start-up failed: %s\n", error.c_str());
        return 1;
    }
    zm::HostOptions host;
    host.frames = static_cast<long>(seconds * 60.0) + 2;
    host.paced = false;
    host.screenshot = out;
    return zm::runHost(*graphics, *game->runtime().render, *game, host);
}
