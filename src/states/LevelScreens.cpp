#include "states/LevelScreens.hpp"

#include "states/LoseState.hpp"
#include "states/OverlayState.hpp"
#include "states/PauseState.hpp"
#include "states/PlayState.hpp"
#include "states/WinState.hpp"

namespace zm {

LevelScreens defaultLevelScreens() {
    LevelScreens screens;
    screens.win = [](const std::shared_ptr<PlayState>& level) { return WinState::create(level); };
    screens.lose = [](const std::shared_ptr<PlayState>& level) { return LoseState::create(level); };
    screens.pause = [](const std::shared_ptr<PlayState>& level) { return PauseState::create(level); };
    screens.storyCard = [](const std::shared_ptr<PlayState>& level) { return OverlayState::forLevel(*level); };
    return screens;
}

} // namespace zm
