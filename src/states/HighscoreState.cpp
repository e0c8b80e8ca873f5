#include "states/HighscoreState.hpp"

#include "states/MenuRoutes.hpp"

namespace zm {

std::shared_ptr<HighscoreState> HighscoreState::create(std::shared_ptr<LevelSelectState>,
                                                       std::shared_ptr<const LevelRecord>) {
    auto screen = std::make_shared<HighscoreState>();
    screen->add(makePlaceholderScreen("HighscoreState comes here"));
    return screen;
}

} // namespace zm
