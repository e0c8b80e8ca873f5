/*
 * Starts the game directly on one level, either in a window or for frames driven by hand, with
 * audio off and a fixed step. levelCoreOptions loads the level and packs it into a first-screen
 * callback, startInWindow turns such options into a running game, and runLevelInWindow joins the
 * two and hands over to the host loop. levelShotMain puts a command line on top of that chain.
 * Failures travel upwards as an empty optional, and the reason is printed once, by the function
 * that first has the tool's name at hand.
 */
#include "LevelRig.hpp"

#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/FrameClock.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "states/LevelScreens.hpp"
#include "states/PlayState.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zm {

CoreOptions toolCoreOptions(const std::string& bundleRoot) {
    CoreOptions options;
    options.bundleRoot = bundleRoot;
    options.audio.noAudio = true;
    options.audio.fixedStep = true;
    options.loadDataTables = installGameData;
    return options;
}

std::optional<CoreOptions> levelCoreOptions(const LevelRigOptions& rig, std::string* error) {
    auto record = LevelRecord::load(rig.bundleRoot, levelBaseName(rig.level));
    if (!record) {
        *error = record.error;
        return std::nullopt;
    }
    CoreOptions options = toolCoreOptions(rig.bundleRoot);
    std::error_code failed;
    const auto docs = std::filesystem::temp_directory_path(failed) / rig.name;
    std::filesystem::create_directories(docs, failed);
    if (failed) {
        *error = "cannot make the documents folder " + docs.string() + ": " + failed.message();
        return std::nullopt;
    }
    options.docRoot = docs.string() + "/";
    LevelScreens screens = defaultLevelScreens();
    // Clearing this one entry leaves the other default screens in place.
    if (!rig.storyCard) {
        screens.storyCard = nullptr;
    }
    // The callback runs after this function has returned, so it owns the level, the prepare
    // function and the screens instead of referring to rig. The shared pointer also keeps the
    // closure copyable.
    options.titleScreen = [level = std::make_shared<LevelRecord>(std::move(*record.value)), prepare = rig.prepare,
                           screens = std::move(screens)] {
        Runtime& rt = zm::rt();
        rt.player = std::make_shared<PlayerModel>();
        // A level that belongs to no world leaves the fresh player's world as it was.
        if (const World* world = rt.data->worlds.worldOfLevel(level->baseName)) {
            rt.player->currentWorld = world;
        }
        auto state = PlayState::create(level, screens);
        if (prepare) {
            prepare(*state);
        }
        return state;
    };
    return options;
}

// The graphics context must have been made with a RecordingBackend, because the cast below is
// unchecked. The clock steps first, so that update sees this frame's time.
void headlessFrame(quibGraphics& graphics, Core& core) {
    graphics.clock().beginFrame();
    core.update(graphics.getMillis());
    core.draw();
    auto& backend = static_cast<RecordingBackend&>(graphics.backend());
    backend.beginFrame(graphics.backgroundColor());
    core.runtime().render->render(backend);
    backend.endFrame();
}

std::optional<WindowGame> startInWindow(const std::string& name, const WindowOptions& window, CoreOptions options) {
    std::string error;
    auto backend = SdlBackend::open(window, &error);
    if (!backend) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return std::nullopt;
    }
    WindowGame game;
    // The graphics object takes over the backend here, and the game is then started on that same
    // object.
    game.graphics = std::make_shared<quibGraphics>(std::move(backend), std::make_unique<FixedStepClock>());
    game.core = Core::start(game.graphics, std::move(options), &error);
    if (!game.core) {
        std::fprintf(stderr, "%s: start-up failed: %s\n", name.c_str(), error.c_str());
        return std::nullopt;
    }
    return game;
}

int runLevelInWindow(const LevelRigOptions& rig, const WindowOptions& window, HostOptions host,
                     const std::function<void(Core&)>& started) {
    const char* name = rig.name.c_str();
    std::string error;
    auto options = levelCoreOptions(rig, &error);
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        return 2;
    }
    auto game = startInWindow(rig.name, window, std::move(*options));
    if (!game) {
        return 1;
    }
    if (started) {
        started(*game->core);
    }
    // host is a copy, so this overrides the caller's pacing without changing the caller's own
    // options.
    host.paced = false;
    return runHost(*game->graphics, *game->core->runtime().render, *game->core, host);
}

int levelShotMain(const std::string& name, const std::string& bundleRoot, std::function<void(PlayState&)> prepare,
                  int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: %s LEVEL SECONDS OUT.png [WIDTH HEIGHT]\n", name.c_str());
        return 2;
    }
    WindowOptions window;
    if (argc == 6) {
        window.width = std::atoi(argv[4]);
        window.height = std::atoi(argv[5]);
    }
    HostOptions host;
    // Sixty fixed steps make a second, so "2.5" gives 150 + 2 = 152 frames. The cast drops any
    // part of a frame, and text that is not a number counts as 0 seconds, leaving the two start-up
    // frames.
    host.frames = static_cast<long>(std::atof(argv[2]) * 60.0) + 2; // start-up takes two frames
    host.screenshot = argv[3];
    // storyCard is not listed here and so keeps its default, false.
    return runLevelInWindow({name, bundleRoot, argv[1], std::move(prepare)}, window, host);
}

} // namespace zm
