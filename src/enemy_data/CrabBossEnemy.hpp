#pragma once

#include "core/AnimationModel.hpp"
#include "enemy_data/Enemy.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace zm {

class EnemyRegistry;
class ObjectGroup;

/// Loads the crab's four SVG frame lists into rt().crabFrames, once: nothing while the idle frames are loaded.
/// Needs the data tables and the bundle; a frame whose file cannot be read is left out of its list.
void CrabBossEnemyPreload();
/// Releases the cached frames, so the next crab loads them again; crabs alive keep theirs.
void CrabBossEnemyUnload();
/// Registers "CrabBossEnemy", with its preload.
void registerCrabBossEnemy(EnemyRegistry& registry);

/// The second world's boss: a large SVG crab that drops in beside the tower, runs at it, claws the rooms it runs
/// into, backs away, jumps three times toward and over the tower, backs off and starts again. A state machine
/// run every frame drives it; the beat only counts its freeze down, so a frozen crab still runs and claws.
class CrabBossEnemy : public Enemy {
public:
    /// The behaviour run each frame; attack has no method: the crab stands until its claw animation ends.
    enum class AiState { toBuilding, attack, awayBuilding, jump, distanceReset };
    /// The side of the tower the crab came from: "left" draws the art as it is, "right" mirrored.
    enum class Facing { left, right };

    /// x and y are ignored: the crab places itself above one side of the tower. Adds its boss bar to the world,
    /// says "crab_boss_on" and shakes the camera.
    CrabBossEnemy(double x, double y, EnemyWorld& world, std::string settingName = "crab_boss_");

    /// Damage of one claw.
    double hitPower = 0.0;
    /// Pixels beyond the tower's side at which the crab turns to jump or to run back.
    double jumpDistance = 0.0;
    /// Design units per second of a jump's upward start; times r_scale.
    double jumpPower = 0.0;
    /// Pixels per second squared.
    double gravity = 0.0;
    /// Horizontal acceleration of a run, pixels per second squared.
    double x_speed = 0.0;
    Facing facingDirection = Facing::left;
    AiState aiState = AiState::toBuilding;
    /// Jumps made in the current jump state.
    int jumpCount = 0;

    /// Seconds from the start of an attack to its claw landing: 19 attack frames.
    static constexpr double clawDelay = 19 * 0.120;
    /// A run stops gaining speed after this many seconds of it, so a crab that lands beyond the tower is back soon.
    static constexpr double maxRunSeconds = 5.0;
    /// Milliseconds per frame of every crab animation.
    static constexpr double frameRate = 120.0;

    /// Movement, ground and rooms, then (alive, level not over) the state, then the animation frame.
    void update() override;
    void draw() override;
    /// Shatters the last frame, says "crab_boss_kill", fades and sinks for 3.5 s, then stops existing.
    void kill(bool bulletKill) override;
    using Enemy::kill;

    /// The name of the state, for console lines and tests.
    static std::string_view stateName(AiState state);

private:
    using Frames = AnimationModel<std::shared_ptr<ObjectGroup>>;

    void initialPosition();
    void standOnGround();
    void pushOutOfRooms();
    void runState();
    void toBuilding();
    void startAttack(Object& room);
    void endAttack();
    void awayBuilding();
    void jump();
    void distanceReset();
    /// Acceleration away from the tower: left when the crab's left edge is left of the root room's centre.
    double awayFromTower() const;
    /// Acceleration toward the tower for a crab on its left side, or on its right.
    double towardTower(bool onLeft) const;
    /// Faces the side it is on and runs at the tower.
    void faceTower(bool onLeft);
    /// Its left edge more than jumpDistance beyond that side of the tower.
    bool beyondTower(bool onLeft) const;
    /// Sides of the root room's centre: by the left edge for running away, by the centre for turning back.
    bool leftOfRoot() const;
    bool centreLeftOfRoot() const;
    void addToEffects(std::shared_ptr<SceneNode> node);

    Frames idle_;
    Frames attack_;
    Frames left_;
    Frames* currentAnimation_ = &idle_;
    /// Where the dying picture is drawn from the box's corner: shifted by the width when it was mirrored.
    double deathShiftX_ = 0.0;
};

} // namespace zm
