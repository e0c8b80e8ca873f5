#pragma once

#include "states/MenuScreen.hpp"

#include <memory>

namespace zm {

/// The levels of the current world as numbered buttons above its hotel; Play starts the chosen one.
class LevelSelectState : public MenuScreen {
public:
    /// lastState: the world selection, which hands over its Play button, back button and hotel picture, or null.
    static std::shared_ptr<LevelSelectState> create(const MenuScreen* lastState);
};

} // namespace zm
