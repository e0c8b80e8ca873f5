#pragma once

#include "states/MenuScreen.hpp"
#include "states/TitleScreenState.hpp"

#include <memory>

namespace zm {

/// The desktop page of window settings, one screen height below the title screen it keeps as its first member.
class SettingState : public MenuScreen {
public:
    /// title: the title screen it was opened from; noScroll: jump to the page instead of scrolling down to it.
    static std::shared_ptr<SettingState> create(std::shared_ptr<TitleScreenState> title, bool noScroll);
};

} // namespace zm
