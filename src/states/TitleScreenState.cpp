#include "states/TitleScreenState.hpp"

#include "states/MenuRoutes.hpp"

namespace zm {

std::shared_ptr<TitleScreenState> TitleScreenState::create(const MenuScreen*) {
    auto screen = std::make_shared<TitleScreenState>();
    screen->add(makePlaceholderScreen("TitleScreenState comes here"));
    return screen;
}

} // namespace zm
