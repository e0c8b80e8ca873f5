/*
 * Hands enemies the play screen's live objects: the group and object accessors return references
 * into the screen, so changes made through them take effect there at once. The pointers behind
 * those references must be set before an enemy asks.
 */
#include "states/PlayWorld.hpp"

#include "room_types/Room.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayState.hpp"

namespace zm {

void PlayWorld::keepSkyInView() {
    state_->skyToFit = true;
}

Group& PlayWorld::enemies() {
    return *state_->enemies;
}

Group& PlayWorld::rooms() {
    return *state_->rooms;
}

Group& PlayWorld::enemyBullets() {
    return *state_->enemyBullets;
}

const Object& PlayWorld::groundPlane() {
    return *state_->groundPlane;
}

Object& PlayWorld::rootRoom() {
    return *state_->rootRoom;
}

bool PlayWorld::over() const {
    return state_->over;
}

std::optional<TowerLimits> PlayWorld::getTowerLimits() {
    return state_->getTowerLimits();
}

void PlayWorld::add(std::shared_ptr<SceneNode> node) {
    state_->add(std::move(node));
}

std::shared_ptr<QuibBox2d> PlayWorld::physics() {
    return state_->box2d;
}

bool PlayWorld::isRoom(const SceneNode& node) const {
    return dynamic_cast<const Room*>(&node) != nullptr;
}

void PlayWorld::hitRoom(SceneNode& room, double damage) {
    // A node that is not a room is left untouched, so callers need not ask isRoom first.
    if (auto* target = dynamic_cast<Room*>(&room)) {
        target->hit(damage);
    }
}

double PlayWorld::groundLine() const {
    // Unlike groundPlane(), this works before the ground exists, using the base class's line.
    return state_->groundPlane ? state_->groundPlane->pos.y : EnemyWorld::groundLine();
}

} // namespace zm
