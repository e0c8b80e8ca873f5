#include "states/LevelSelectState.hpp"

#include "states/MenuRoutes.hpp"

namespace zm {

std::shared_ptr<LevelSelectState> LevelSelectState::create(const MenuScreen*) {
    auto screen = std::make_shared<LevelSelectState>();
    screen->add(makePlaceholderScreen("LevelSelectState comes here"));
    return screen;
}

} // namespace zm
