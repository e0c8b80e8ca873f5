#include "enemy_data/EnemyWorld.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/Object.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"

namespace zm {

TowerLimits EnemyWorld::spawnLimits() {
    if (const std::optional<TowerLimits> limits = getTowerLimits()) {
        lastLimits_ = limits;
        return *limits;
    }
    if (!lastLimits_) {
        const Object& root = rootRoom();
        lastLimits_ = TowerLimits{root.pos.x, root.pos.y, root.pos.x + root.w, root.pos.y + root.h};
    }
    return *lastLimits_;
}

double EnemyWorld::groundLine() const {
    return rt().quibG->camera->h;
}

void EnemyWorld::addEffect(std::shared_ptr<SceneNode> effect) {
    if (rt().mainState) {
        rt().mainState->particles->addRecycle(std::move(effect));
    } else {
        add(std::move(effect));
    }
}

void sendFlag(std::string_view selector) {
    if (rt().pd) {
        rt().pd->send(selector, {1});
    }
}

} // namespace zm
