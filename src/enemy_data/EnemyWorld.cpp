/*
 * Answers enemies' questions about the tower and rooms from two caches, the last tower box and a
 * room grid, and passes their effects and sounds on.
 */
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
    // Reached only when no room has lived at any earlier call; otherwise the remembered box is
    // kept.
    if (!lastLimits_) {
        const Object& root = rootRoom();
        lastLimits_ = TowerLimits{root.pos.x, root.pos.y, root.pos.x + root.w, root.pos.y + root.h};
    }
    return *lastLimits_;
}

const RoomGrid& EnemyWorld::roomGrid() {
    const Group& list = rooms();
    const double now = rt().quibG ? rt().quibG->last_t : 0.0;
    // One build serves all questions within a frame. A room moved, or one swapped for another,
    // leaves the count equal, so it needs roomsChanged to be seen before the next frame.
    if (gridStale_ || now != gridTime_ || list.members.size() != gridRooms_) {
        grid_.build(list);
        gridStale_ = false;
        gridTime_ = now;
        gridRooms_ = list.members.size();
    }
    return grid_;
}

void EnemyWorld::roomsNear(const Rectangle& r, std::vector<std::size_t>& out) {
    roomGrid().touching(r, out);
}

std::shared_ptr<SceneNode> EnemyWorld::nearestLivingRoom(const Vec2& point) {
    return roomGrid().nearestLiving(rooms(), point);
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

// Does nothing without an audio link.
void sendFlag(std::string_view selector) {
    if (rt().pd) {
        rt().pd->send(selector, {1});
    }
}

} // namespace zm
