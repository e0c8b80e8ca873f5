#include "enemy_data/EnemyWorld.hpp"

#include "core/Object.hpp"

#include <cmath>

namespace zm {

double TowerLimits::diagonal() const {
    if (empty()) {
        return 0.0;
    }
    return std::hypot(*maxX - *minX, *maxY - *minY);
}

TowerLimits EnemyWorld::spawnLimits() {
    TowerLimits limits = getTowerLimits();
    if (!limits.empty()) {
        lastLimits_ = limits;
        return limits;
    }
    if (lastLimits_.empty()) {
        const Object& root = rootRoom();
        lastLimits_ = {root.pos.x, root.pos.y, root.pos.x + root.w, root.pos.y + root.h};
    }
    return lastLimits_;
}

} // namespace zm
