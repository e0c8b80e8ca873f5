#pragma once

#include "states/MenuScreen.hpp"

#include <memory>

namespace zm {

/// The first screen of every run: the game's name over the current world's hotel, Play, help, settings.
class TitleScreenState : public MenuScreen {
public:
    /// lastState: the screen being left (it may hand over its hotel picture), or null.
    static std::shared_ptr<TitleScreenState> create(const MenuScreen* lastState);
};

} // namespace zm
