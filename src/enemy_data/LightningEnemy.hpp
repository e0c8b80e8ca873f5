#pragma once

#include "core/CenteredObject.hpp"
#include "core/Tint.hpp"
#include "objects/ContactHandler.hpp"

#include <memory>
#include <string_view>

namespace zm {

class EnemyWorld;

/// The look of one projectile class: an "enemies" frame drawn in a tint.
struct LightningOptions {
    std::string_view className = "LightningEnemy";
    std::string_view frame = "bolt.png";
    Tint tint{0.0, 0.0, 0.0, 255.0};
};

/// The projectile classes drawn from the atlas, by class name; null for any other name.
const LightningOptions* findLightningClass(std::string_view className);

/// A shot that a hovering shooter throws at the tower. Not an enemy: it lives in the world's enemyBullets, takes
/// no beat, cannot be shot, does not count for the end of the level, and damages the first room it touches. pos
/// is its centre. It falls under its own gravity and dies on a room or on the ground.
class LightningEnemy : public CenteredObject, public ContactHandler {
public:
    /// (x, y): the centre in world pixels. world: the play screen; it outlives the projectile. Call makeBody once
    /// it is owned (makeProjectile does both).
    LightningEnemy(double x, double y, EnemyWorld& world, const LightningOptions& options = {});

    EnemyWorld* world;
    /// What a room it strikes loses.
    double damageAmount = 1.0;

    /// Makes the body at the centre with half the projectile's size, when the world has a physics world.
    void makeBody();
    /// The movement step, the heading, and death on reaching the ground.
    void update() override;
    /// Strikes a room once: damage, "lightning_hit", death. Anything else, or a dead projectile, does nothing.
    void handleCollision(SceneNode* other) override;
    /// Dies at once; the body goes with it.
    void kill() override;

protected:
    /// The body's size, fixed at construction: art set afterwards does not change it.
    Vec2 bodySize_;
};

/// The bomber boss's bomb: SVG art that spins at a steady random speed and explodes where it lands, on a room
/// or on the ground.
class BombDropEnemy : public LightningEnemy {
public:
    /// (x, y): the centre. The body keeps the bolt's size; w and h become the art's right and bottom edges.
    BombDropEnemy(double x, double y, EnemyWorld& world);

    /// Spin in radians per second, drawn from -5 to 5.
    double rotSpeed;
    /// The rotation reached so far, in radians.
    double brot;

    void update() override;
    /// The plain death, then an explosion at the bomb and "bomber_bomb".
    void kill() override;
};

/// Makes a projectile of class T at the centre (x, y) with its body. Args are T's further constructor arguments.
template <class T, class... Args>
std::shared_ptr<T> makeProjectile(double x, double y, EnemyWorld& world, Args&&... args) {
    auto shot = std::make_shared<T>(x, y, world, std::forward<Args>(args)...);
    shot->makeBody();
    return shot;
}

/// A projectile of the class of that name ("LightningEnemy", "PollenEnemy", "BeePollenEnemy", "UfoBallEnemy",
/// "BombDropEnemy") with its body, or null for any other name.
std::shared_ptr<LightningEnemy> makeProjectileNamed(std::string_view className, double x, double y, EnemyWorld& world);

} // namespace zm
