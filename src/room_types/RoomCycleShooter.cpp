/*
 * Fires a bullet from the room's centre whenever a beat countdown runs out, turning the direction
 * a fixed step each time. Without a play screen the sound and the counters still run, but no
 * bullet is made.
 */
#include "room_types/RoomCycleShooter.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "objects/Bullet.hpp"
#include "states/PlayState.hpp"

#include <numbers>

namespace zm {

namespace {

constexpr double kShotSpeed = 100.0;
constexpr double kStepDegrees = 360.0 / 24.0;

} // namespace

RoomCycleShooter::RoomCycleShooter(double x, double y, PlayState* world, RoomOptions options)
    : Room(x, y, world, options) {
    rtype = "RoomCycleShooter";
}

void RoomCycleShooter::sync() {
    if (!alive) {
        return;
    }
    Room::sync();
    if (bulletCounter > 0) {
        --bulletCounter;
    }
    if (bulletCounter > 0) {
        return;
    }
    // Sent before the count goes up, so the first shot's message carries 0.
    rt().pd->send(pdmsg::shootBlue, {shotCount});
    bulletCounter = kBeatsPerShot;
    ++shotCount;
    if (!world) {
        return;
    }
    const Vec2 c = center();
    auto shot = std::make_shared<Bullet>(c.x, c.y);
    shot->makeBody(world->box2d);
    world->bullets->addRecycle(shot);
    // shotCount is already raised here: the first shot leaves at 15 degrees, and the 24th, at 360,
    // points straight down.
    shot->velocity = Vec2(0.0, 1.0).rotate(kStepDegrees * shotCount * std::numbers::pi / 180.0).mult(kShotSpeed);
    shot->updateRotation();
}

} // namespace zm
