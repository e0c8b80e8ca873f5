// Plays a level for a moment, opens one of the screens over it, and writes the last frame as a PNG:
//   zm_endshot <bundle dir> <pause|win|lose|card|gameover> <output png> [level id [width height]]
// "card" leaves the level's story card in place; the panels are opened after a tap has taken it away;
// "gameover" changes to the game-over screen. Runs the game's own start-up and frame loop with a fixed step and
// no audio; needs a display (run it under xvfb-run -a) and the built atlases. Nothing is saved.

#include "LevelRig.hpp"
#include "core/Camera.hpp"
#include "core/Core.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/Host.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "objects/MoneyController.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/GameOverState.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace zm;

constexpr long kOpenAtFrame = 30;
constexpr long kPanelFrames = 300; // the win rows are half counted by then

constexpr const char* kUsage =
    "usage: zm_endshot <bundle dir> <pause|win|lose|card|gameover> <output png> [level id [width height]]\n";

bool isKnownScreen(const std::string& which) {
    for (const char* known : {"pause", "win", "lose", "card", "gameover"}) {
        if (which == known) {
            return true;
        }
    }
    return false;
}

/// Opens the screen named by which over the current play screen.
void openPanel(const std::string& which) {
    auto level = std::dynamic_pointer_cast<PlayState>(rt().mainState->substate);
    if (!level || which == "card") {
        return;
    }
    if (which == "gameover") {
        rt().mainState->changeState(GameOverState::create());
        return;
    }
    // The player's first tap takes the story card away; the middle of the sky does nothing else.
    const Camera& main = *rt().quibG->camera;
    rt().mainState->touchDown(main.w / 2.0, main.h / 4.0, 0);
    rt().mainState->touchUp(main.w / 2.0, main.h / 4.0, 0);
    if (which == "pause") {
        level->moneyController->pausebutton_callback();
    } else if (which == "win") {
        level->waveController->startWaves();
        level->waveController->running = false;
    } else {
        level->rootRoom->kill();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc == 6 || argc > 7) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string which = argv[2];
    if (!isKnownScreen(which)) {
        std::fprintf(stderr, "zm_endshot: unknown screen '%s'\n%s", which.c_str(), kUsage);
        return 2;
    }
    WindowOptions window;
    if (argc == 7) {
        window.width = std::atoi(argv[5]);
        window.height = std::atoi(argv[6]);
        if (window.width <= 0 || window.height <= 0) {
            std::fprintf(stderr, "zm_endshot: bad window size %s x %s\n", argv[5], argv[6]);
            return 2;
        }
    }
    CoreOptions core = toolCoreOptions(std::string(argv[1]) + "/");
    auto record = LevelRecord::load(core.bundleRoot, levelBaseName(argc >= 5 ? argv[4] : "1_1"));
    if (!record) {
        std::fprintf(stderr, "zm_endshot: %s\n", record.error.c_str());
        return 1;
    }
    core.titleScreen = [level = std::make_shared<LevelRecord>(std::move(*record.value))] {
        Runtime& rt = zm::rt();
        rt.player = std::make_shared<PlayerModel>();
        rt.player->currentWorld = rt.data->worlds.worldOfLevel(level->baseName);
        return PlayState::create(level);
    };

    auto started = startInWindow("zm_endshot", window, std::move(core));
    if (!started) {
        return 1;
    }
    auto& graphics = started->graphics;
    auto& game = started->core;
    game->runtime().runningCoroutines.add([&game, which] {
        if (game->frame() < kOpenAtFrame) {
            return false;
        }
        openPanel(which);
        return true;
    });
    HostOptions host;
    host.frames = kOpenAtFrame + kPanelFrames;
    host.paced = false;
    host.screenshot = argv[3];
    return runHost(*graphics, *game->runtime().render, *game, host);
}
