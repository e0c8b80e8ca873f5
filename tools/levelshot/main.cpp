// zm_levelshot LEVEL SECONDS OUT.png [WIDTH HEIGHT]: plays level LEVEL ("2_3") for SECONDS of game time at a fixed
// step with its waves started at once and nothing built, then writes the last frame to OUT.png.

#include "LevelRig.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <string>

int main(int argc, char** argv) {
    const auto startWaves = [](zm::PlayState& state) { state.waveController->startWaves(); };
    return zm::levelShotMain("zm_levelshot", std::string(ZM_BUNDLE_DIR) + "/", startWaves, argc, argv);
}
