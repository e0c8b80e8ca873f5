#pragma once

#include "core/AnimationModel.hpp"
#include "core/Tint.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/ParticleSystem.hpp"
#include "objects/Effects.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zm {

class EnemyRegistry;

/// One class of the flier family: everything in which gulls, balloons, dinosaurs, planes, snakes and rats
/// differ. Offsets are in design units from the top-left corner, before r_scale × 0.5.
struct GullOptions {
    std::string_view className = "GullEnemy";
    std::string_view settingName = "gull_";
    std::string_view animation = "gulAnimation";
    Tint tint{};
    double rate = 80.0; ///< milliseconds per frame
    double sizeScale = 0.75;
    bool noFeathers = false;
    double trailX = 23.0;
    double trailY = 73.0;
    /// Runs along the ground instead of flying, starting on a side drawn this many times (the last draw wins).
    int groundDraws = 0;
};

/// Every class of the family, by the names the level files use.
std::span<const GullOptions> gullClasses();
/// The options of that class, or null.
const GullOptions* findGullClass(std::string_view className);
/// Registers every class of the family.
void registerGullEnemies(EnemyRegistry& registry);

/// A flier: starts on a wide half circle above the tower and flies straight at the root room's centre, trailing
/// smoke; dies on the first room it touches, damaging it once, or when shot down. Has no beat action.
class GullEnemy : public Enemy {
public:
    /// x and y are ignored: the enemy places itself from the world's tower box and root room.
    GullEnemy(double x, double y, EnemyWorld& world, const GullOptions& options = {});

    const GullOptions& options;
    /// False until the first update: a crash needs at least one update.
    bool canHit = false;
    double speed = 0.0;
    double damage = 0.0;
    /// Where the trail leaves the body, pixels from the top-left corner when facing right.
    Vec2 particleOffsetPosition;
    /// The smoke trail; it keeps drifting after death until the enemy stops existing.
    std::shared_ptr<ParticleSystem> particles;

    void update() override;
    void draw() override;
    void handleCollision(SceneNode* other) override;
    void kill(bool bulletKill) override;
    using Enemy::kill;

protected:
    /// Places the runner on the ground line 2D left or right of x = 0, running toward the root room.
    void startOnGround();

private:
    void startInTheAir();
    void placeTrail();

    AnimationModel<std::shared_ptr<quibSprite>> animation_;
    TweenEnd deathEnd_;
};

/// A ground runner: a flier that starts on the ground instead, running along it.
class GroundEnemy : public GullEnemy {
public:
    GroundEnemy(double x, double y, EnemyWorld& world, const GullOptions& options = *findGullClass("GroundEnemy"));
};

} // namespace zm
