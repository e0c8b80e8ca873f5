#pragma once

#include "enemy_data/Enemy.hpp"
#include "objects/Effects.hpp"

#include <memory>
#include <string_view>

namespace zm {

class EnemyRegistry;

/// Registers "FlyingEnemy". No level or catalogue names it: it is an early prototype kept runnable.
void registerFlyingEnemy(EnemyRegistry& registry);

/// The prototype flier's shot: a black square that slides to a room's centre and then hits it once. Lives in the
/// world's enemyBullets; the hit lands in its own update, so a shot still flying when its level is left never
/// reaches that level.
class FlyingEnemyShot : public Object {
public:
    static constexpr double kSide = 5.0;       ///< pixels
    static constexpr double kFlightTime = 0.2; ///< seconds to the room's centre
    static constexpr double kDamage = 1.0;

    /// (x, y): where its centre starts. room: an object of world's rooms; world outlives the shot.
    FlyingEnemyShot(double x, double y, const std::shared_ptr<SceneNode>& room, EnemyWorld& world);

    /// Starts the slide; needs the owning pointer, so called once the shot is owned.
    void launch();
    /// Once arrived: hits the room if it still lives, then is gone.
    void update() override;

private:
    std::weak_ptr<SceneNode> room_;
    Vec2 goal_;
    EnemyWorld* world_;
    TweenEnd arrived_;
};

/// A red square that patrols the tower's left side: 5 pixels a frame up and down between the tower box's top and
/// bottom, 2 pixels a frame toward 38 pixels left of the box. At a fixed interval it shoots the nearest room in
/// range; it dies when the room it last shot at dies. Every hit costs it 1 health, whatever its damage. pos is
/// the top-left corner; movement is per frame, not per second.
class FlyingEnemy : public Enemy {
public:
    static constexpr double kSide = 10.0; ///< pixels
    static constexpr double kHealth = 2.0;
    static constexpr double kClimb = 5.0;     ///< pixels per frame, up or down
    static constexpr double kDrift = 2.0;     ///< pixels per frame, across
    static constexpr double kStandOff = 38.0; ///< pixels left of the tower box
    static constexpr double kRange = 250.0;   ///< pixels between centres
    static constexpr double kDeathGrowth = 5.0;
    static constexpr double kDeathTime = 1.0; ///< seconds

    /// (x, y): where it starts. world: the play screen; it outlives the flier.
    FlyingEnemy(double x, double y, EnemyWorld& world);

    /// Seconds between shots, drawn from 0.25 to 0.75 once.
    double shootInterval;
    double shootTimer = 0.0;
    /// +1 moving down, -1 moving up.
    double climbDirection = 1.0;

    void update() override;
    void draw() override;
    /// Any hit costs exactly 1 health and throws a burst of dark red particles; a freeze is the base's.
    void hit(double damage, std::string_view damageType = {}) override;
    /// Grows fivefold about its centre while it fades out, then stops existing.
    void kill(bool bulletKill) override;
    using Enemy::kill;

    /// The room it last shot at, while that room exists.
    std::shared_ptr<SceneNode> target() const { return target_.lock(); }

private:
    void patrol();
    void shoot();
    std::shared_ptr<SceneNode> nearestRoomInRange() const;
    void dying();

    /// What the death tween moves: held apart from the flier, so the tween keeps nothing of its level alive.
    struct Fade {
        double growth = 1.0;
        double alpha = 255.0;
    };
    std::weak_ptr<SceneNode> target_;
    bool hasShot_ = false;
    std::shared_ptr<Fade> fade_;
    Vec2 deathCentre_;
    TweenEnd deathEnd_;
};

} // namespace zm
