#pragma once

#include "states/MenuScreen.hpp"
#include "states/LevelSelectState.hpp"

#include <memory>

namespace zm {

struct LevelRecord;

/// The pages of a level's leaderboard, by mode; back returns to the level selection it came from.
class HighscoreState : public MenuScreen {
public:
    /// lastState: the level selection to return to; levelData: the level shown.
    static std::shared_ptr<HighscoreState> create(std::shared_ptr<LevelSelectState> lastState,
                                                  std::shared_ptr<const LevelRecord> levelData);
};

} // namespace zm
