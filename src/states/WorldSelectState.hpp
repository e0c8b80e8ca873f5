#pragma once

#include "states/MenuScreen.hpp"

#include <memory>

namespace zm {

/// Browses the worlds side by side and enters one.
class WorldSelectState : public MenuScreen {
public:
    /// lastState: the screen being left (it may hand over its hotel picture), or null.
    static std::shared_ptr<WorldSelectState> create(const MenuScreen* lastState);
};

} // namespace zm
