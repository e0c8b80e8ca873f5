#include "states/WorldSelectState.hpp"

#include "states/MenuRoutes.hpp"

namespace zm {

std::shared_ptr<WorldSelectState> WorldSelectState::create(const MenuScreen*) {
    auto screen = std::make_shared<WorldSelectState>();
    screen->add(makePlaceholderScreen("WorldSelectState comes here"));
    return screen;
}

} // namespace zm
