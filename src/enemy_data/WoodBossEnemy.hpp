#pragma once

#include "core/CenteredObject.hpp"
#include "enemy_data/Enemy.hpp"
#include "objects/Effects.hpp"

#include <memory>

namespace zm {

class EnemyRegistry;
class ObjectGroup;

/// Registers the saw boss under its class name.
void registerWoodBossEnemy(EnemyRegistry& registry);

/// The saw boss: a log truck pushing a spinning saw. It enters left of the tower at the root room's height,
/// rams the tower, strikes every room it runs into, rebounds, backs off past a set line and rams again for as
/// long as it lives, tilting with its speed. It never falls, and a freeze does not stop it.
class WoodBossEnemy : public Enemy {
public:
    /// x and y are ignored: the boss places itself left of the world's tower. Adds its health bar to the world.
    WoodBossEnemy(double x, double y, EnemyWorld& world);

    /// The body art (also svg), scaled to the screen; its right edge sets the square box.
    std::shared_ptr<ObjectGroup> mainSvg;
    /// The blade, drawn under the body at the arm's end; its rot grows by 3 radians a second.
    std::shared_ptr<CenteredObject> saw;
    /// The pivot of the tilt, pixels from the box's top-left.
    Vec2 rotationPoint;
    /// The saw's centre from the pivot before the tilt, pixels.
    Vec2 sawoff;
    /// Horizontal acceleration of a run, pixels per second squared; runs have no speed limit.
    double x_speed = 0.0;
    /// Damage of a strike on one room.
    double hitPower = 0.0;
    /// How far left of the tower's left edge the boss backs before it turns, pixels.
    double backupDistance = 0.0;

    using State = void (WoodBossEnemy::*)();
    /// The behaviour run at the end of every update: toBuilding or awayBuilding.
    State aiState = &WoodBossEnemy::toBuilding;

    /// Runs alive or dying, frozen or not: spins the saw, moves, rebounds off living rooms, then aiState.
    void update() override;
    /// The saw, then the body over it, both tilted with the horizontal speed.
    void draw() override;
    /// Shatters the art and fades out over 3.5 s, moving on meanwhile without striking.
    void kill(bool bulletKill) override;
    using Enemy::kill;

    /// Left of the tower by the box's width and 60 design units, centred on the root room's height, running right.
    void initialPosition();
    /// Strikes the rooms met this frame (once per touch entry, only while alive), then backs off.
    void toBuilding();
    /// Turns back toward the tower once the box's left edge has passed backupDistance left of the tower.
    void awayBuilding();
    /// Radians of the tilt at the current speed, within ±π/4.
    double tilt() const;

private:
    void separateFromRooms();
    void run(State next, double direction);

    TweenEnd deathEnd_;
};

} // namespace zm
