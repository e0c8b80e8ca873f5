// zm_levelshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]: plays level LEVEL ("2_3") for SECONDS of game time at a fixed
// step with its waves started at once and nothing built, then writes the last frame to OUT.png.

#include "core/Core.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/FrameClock.hpp"
#include "engine/Host.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Loads the level before it opens the window, so a wrong level id ends the run without a window
// appearing. Wrong arguments and an unreadable level return 2, a window or start-up failure
// returns 1, and otherwise the host's own result is the exit code.
int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: zm_levelshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]\n");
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
        std::fprintf(stderr, "zm_levelshot: %s\n", record.error.c_str());
        return 2;
    }
    std::string error;
    auto backend = zm::SdlBackend::open(window, &error);
    if (!backend) {
        std::fprintf(stderr, "zm_levelshot: %s\n", error.c_str());
        return 1;
    }
    auto graphics = std::make_shared<zm::quibGraphics>(std::move(backend), std::make_unique<zm::FixedStepClock>());

    zm::CoreOptions options;
    options.bundleRoot = bundle;
    // The game gets a documents folder of its own under the temporary folder, away from a player's
    // real one. An existing folder is accepted, so later runs use the same one again.
    const auto docs = std::filesystem::temp_directory_path() / "zm_levelshot";
    std::filesystem::create_directories(docs);
    options.docRoot = docs.string() + "/";
    options.audio.noAudio = true;
    options.audio.fixedStep = true;
    options.loadDataTables = zm::installGameData;
    // The callback outlives the local record, so the level is moved into a shared pointer that the
    // closure and the play screen can both hold.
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
        // The waves are started on the new screen before it is handed back, so they are already
        // under way when its first frame runs.
        state->waveController->startWaves();
        return state;
    };
    auto game = zm::Core::start(graphics, std::move(options), &error);
    if (!game) {
        std::fprintf(stderr, "zm_levelshot: start-up failed: %s\n", error.c_str());
        return 1;
    }
    zm::HostOptions host;
    // Game time is counted in steps of a sixtieth of a second: 10 seconds give 602 frames, the two
    // extra being for start-up.
    host.frames = static_cast<long>(seconds * 60.0) + 2;
    // Without pacing the loop need not wait for real time; the fixed step alone decides how far
    // the game gets.
    host.paced = false;
    host.screenshot = out;
    return zm::runHost(*graphics, *game->runtime().render, *game, host);
}
