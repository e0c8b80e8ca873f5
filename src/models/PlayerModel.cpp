#include "models/PlayerModel.hpp"

#include "core/Runtime.hpp"

namespace zm {

void PlayerModel::setUnlock(const std::string& key) {
    unlocks[key] = true;
    rt().saveHandler();
}

void PlayerModel::resetLevelCounts() {
    levelShots = 0;
    levelDestroyed = 0;
}

} // namespace zm
