#include "states/SettingState.hpp"

#include "states/MenuRoutes.hpp"

namespace zm {

std::shared_ptr<SettingState> SettingState::create(std::shared_ptr<TitleScreenState>, bool) {
    auto screen = std::make_shared<SettingState>();
    screen->add(makePlaceholderScreen("SettingState comes here"));
    return screen;
}

} // namespace zm
