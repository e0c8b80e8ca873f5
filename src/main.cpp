/*
 * Turns the command line into a configured zm::Core and runs it until the host loop returns.
 * Control passes through option parsing, the bundle lookup, the optional event script and level,
 * the atlas decoding, the window, Core::start and finally runHost. A step that fails on the way
 * prints one message to stderr and ends the program before the loop starts. kUsageExitCode answers
 * bad arguments, 1 a failure of the surroundings such as the window or start-up.
 */
#include "core/Core.hpp"
#include "core/EventScript.hpp"
#include "core/SpriteLoader.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/CommandLine.hpp"
#include "engine/Host.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "models/SaveGame.hpp"
#include "states/PlayState.hpp"
#include "states/SvgTestState.hpp"
#include "states/TitleScreenState.hpp"
#if ZM_DEVTOOLS
#include "devtools/Receiver.hpp"
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Clock and backend are chosen independently, so a headless run may still use the real clock. Null
// means the SDL backend did not open; the reason is already printed by then.
std::unique_ptr<zm::quibGraphics> openGraphics(const zm::CommandLineOptions& options) {
    std::unique_ptr<zm::FrameClock> clock;
    if (options.fixedStep) {
        clock = std::make_unique<zm::FixedStepClock>();
    } else {
        clock = std::make_unique<zm::RealClock>();
    }
    if (options.headless) {
        return std::make_unique<zm::quibGraphics>(std::make_unique<zm::RecordingBackend>(), std::move(clock));
    }
    std::string error;
    auto backend = zm::SdlBackend::open({}, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "zellmorvo: %s (run with --headless to play without a window)\n", error.c_str());
        return nullptr;
    }
    return std::make_unique<zm::quibGraphics>(std::move(backend), std::move(clock));
}

/// The play screen of one level, for --level; the player plays in that level's world.
std::shared_ptr<zm::SceneNode> openLevel(std::shared_ptr<zm::LevelRecord> record) {
    zm::Runtime& rt = zm::rt();
    // A level that no world lists leaves the player's current world as it is. The world is set
    // before the play screen is created, so that whatever the screen reads from the player already
    // matches the level.
    if (const zm::World* world = rt.data->worlds.worldOfLevel(record->baseName); world && rt.player) {
        rt.player->currentWorld = world;
    }
    return zm::PlayState::create(std::move(record));
}

} // namespace

int main(int argc, char** argv) {
    const zm::CommandLineResult parsed = zm::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "zellmorvo: %s\n%s", parsed.error.c_str(), zm::commandLineUsage().c_str());
        return zm::kUsageExitCode;
    }
    const zm::CommandLineOptions& options = parsed.options;
    // Answered before the bundle lookup, so the usage text is available without any game data.
    if (options.help) {
        std::fputs(zm::commandLineUsage().c_str(), stdout);
        return 0;
    }
    const auto env = [](const char* name) { return std::getenv(name); };
    const auto exists = [](const std::string& dir) { return std::filesystem::is_directory(dir); };

    zm::CoreOptions core;
    std::string bundleError;
    core.bundleRoot = zm::findBundleRoot(options, zm::executableDir(argv[0]), env, exists, &bundleError);
    if (core.bundleRoot.empty()) {
        std::fprintf(stderr, "zellmorvo: %s\n", bundleError.c_str());
        // A folder named on the command line that does not work counts as a usage error; a failed
        // automatic search gives 1.
        return options.bundle.empty() ? 1 : zm::kUsageExitCode;
    }
    core.docRoot = zm::findDocumentsFolder(env);
    core.audio.noAudio = options.noAudio;
    core.audio.fixedStep = options.fixedStep;
    core.logMessagesPath = options.logMessages;
    core.loadDataTables = zm::installGameData;
    zm::installPlayerHooks(core);
    core.titleScreen = [] { return zm::TitleScreenState::create(nullptr); };
    core.droppedFile = zm::openDroppedFile;
#if ZM_DEVTOOLS
    core.remoteControl = zm::startRemoteControl;
#endif
    if (!options.events.empty()) {
        // Read before the window opens, so a bad script ends the run without one.
        core.events = zm::loadEventScript(options.events);
        if (!core.events.ok()) {
            std::fprintf(stderr, "zellmorvo: %s\n", core.events.error.c_str());
            return zm::kUsageExitCode;
        }
    }

    if (!options.level.empty()) {
        auto level = zm::LevelRecord::load(core.bundleRoot, zm::levelBaseName(options.level));
        if (!level) {
            std::fprintf(stderr, "zellmorvo: --level %s: %s\n", options.level.c_str(), level.error.c_str());
            return zm::kUsageExitCode;
        }
        // Replaces the title screen callback set above. The shared record lets the callback run
        // more than once, each run handing openLevel the same loaded level.
        core.titleScreen = [record = std::make_shared<zm::LevelRecord>(std::move(*level.value))] {
            return openLevel(record);
        };
        core.fallbackScreen = [] { return zm::TitleScreenState::create(nullptr); };
    }

    // The atlases decode while the window opens: each takes most of start-up's time.
    core.startupAtlases = std::make_shared<zm::AtlasPrefetch>();
    for (const char* atlas : zm::kStartupAtlases) {
        core.startupAtlases->start(core.bundleRoot, atlas);
    }
    std::shared_ptr<zm::quibGraphics> graphics = openGraphics(options);
    if (graphics == nullptr) {
        return 1;
    }
    std::string error;
    // core is moved from here on and must not be read again. graphics stays shared, since runHost
    // below still needs it.
    std::unique_ptr<zm::Core> game = zm::Core::start(graphics, std::move(core), &error);
    if (game == nullptr) {
        std::fprintf(stderr, "zellmorvo: start-up failed: %s\n", error.c_str());
        return 1;
    }
    // These switches are applied after the start because the runtime belongs to the started game.
    game->runtime().quickWin = options.quickWin;
    if (options.saveEveryFrame) {
        game->runtime().runningCoroutines.add([] {
            zm::rt().player->developerSaveCheck();
            return false;
        });
    }
    zm::HostOptions host;
    host.frames = options.frames.value_or(0);
    // The fixed step turns pacing off here, picks FixedStepClock in openGraphics and is passed to
    // the audio options; the three must keep following the same option.
    host.paced = !options.fixedStep;
    host.screenshot = options.screenshot;
    return zm::runHost(*graphics, *game->runtime().render, *game, host);
}
