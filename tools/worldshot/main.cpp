// Opens the world selection on one world in a window of the given size and writes a late frame as a PNG:
//   zm_worldshot <bundle dir> <width> <height> <world index from 0> <output png> [frames [events file]]
// Runs the game's own start-up and frame loop with a fixed step and no audio; needs a display (run it under
// xvfb-run -a) and the built atlases. Nothing is saved.

#include "LevelRig.hpp"
#include "core/Core.hpp"
#include "core/EventScript.hpp"
#include "core/Runtime.hpp"
#include "data/GameData.hpp"
#include "engine/Host.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "states/WorldSelectState.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    using namespace zm;
    if (argc < 6 || argc > 8) {
        std::fprintf(
            stderr, "usage: zm_worldshot <bundle dir> <width> <height> <world index> <output png> [frames [events]]\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const int world = std::atoi(argv[4]);
    const long frames = argc >= 7 ? std::atol(argv[6]) : 120;
    if (width <= 0 || height <= 0 || world < 0 || frames < 3) {
        std::fprintf(stderr, "zm_worldshot: bad size, world index or frame count\n");
        return 2;
    }
    CoreOptions core = toolCoreOptions(std::string(argv[1]) + "/");
    if (argc == 8) {
        core.events = loadEventScript(argv[7]);
        if (!core.events.ok()) {
            std::fprintf(stderr, "zm_worldshot: %s\n", core.events.error.c_str());
            return 2;
        }
    }
    core.windowShape = [width, height](const Runtime&) { return std::optional<WindowSize>(WindowSize{width, height}); };
    core.titleScreen = [world] {
        Runtime& rt = zm::rt();
        rt.player = std::make_shared<PlayerModel>();
        rt.player->currentWorldCount = world;
        rt.player->currentWorld = rt.data->worlds.atPosition(world + 1);
        return WorldSelectState::create(nullptr);
    };

    auto started = startInWindow("zm_worldshot", {"worldshot", width, height, false, false}, std::move(core));
    if (!started) {
        return 1;
    }
    auto& graphics = started->graphics;
    auto& game = started->core;
    HostOptions host;
    host.frames = frames;
    host.paced = false;
    host.screenshot = argv[5];
    return runHost(*graphics, *game->runtime().render, *game, host);
}
