#pragma once

#include "core/AnimationModel.hpp"
#include "core/Vec2.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/CloudEnemy.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class EnemyRegistry;
class ObjectGroup;

/// Registers the cloud boss, the bomber boss and the orbiting beam boss under their class names.
void registerCloudBossEnemies(EnemyRegistry& registry);

/// What the bosses built on the cloud boss change of it.
struct CloudBossOptions {
    std::string_view settingName = "cloud_boss_";
    TuningFamily family = TuningFamily::CloudBoss;
    /// Idle frames: art names under "boss/"; the first one sets the box.
    std::vector<std::string> animation{svgart::kCloudBossIdleFrames.begin(), svgart::kCloudBossIdleFrames.end()};
    /// Said before "cloud_boss_on" by a boss built on this one; empty for the cloud boss itself.
    std::string_view arrivalFlag;
};

/// The first world's boss: a large SVG cloud that patrols above the tower in pushes every five beats, turning
/// at the tower's edges, holds itself a band above the tower's top and, on its fire counter, opens its mouth and
/// spits an ordinary cloud shooter. Fades in, shakes the camera, shows a boss bar; dies by shattering, fading
/// and sinking.
class CloudBossEnemy : public CloudEnemy {
public:
    using ArtFrames = AnimationModel<std::shared_ptr<ObjectGroup>>;
    /// The way the patrol goes; the art faces right and is mirrored while facing left.
    enum class Facing { right, left };

    /// x and y are ignored. Make bosses with CloudEnemy::create, which places them above the tower.
    CloudBossEnemy(double x, double y, EnemyWorld& world, const CloudBossOptions& options = {});

    /// Seconds from the start of the shoot animation to the spit, counted by each advance of timeWaits; two
    /// advance it every unfrozen frame, so the spit comes after half of it.
    static constexpr double spitWait = 0.96;

    /// Where minions and bombs leave, from the box's top-left corner, in pixels (the art's "mouth" box centre).
    Vec2 mouthPosition;
    /// The first idle frame's right and bottom edges, the box's size in pixels (a shooter's box without the art).
    double boss_w = 0.0;
    double boss_h = 0.0;
    /// The boss's own art: idle frames (played once, holding the last) and the ten shoot frames.
    ArtFrames idleArt;
    ArtFrames shootArt;
    ArtFrames* currentArt = &idleArt;
    Facing moveDirection = Facing::right;
    /// The move counter, and its reset value (this hides the shooter's count of beats, which bosses do not use).
    int moveRate = 4;
    int moveCount = 4;

    /// Above the tower: right of its middle by half its width less the boss's, 100 world units over its top.
    void initialPosition() override;
    /// The top of the band it holds above the tower while it lives: its centre stays within 2 bounce distances of
    /// the tower's top. Its death has the camera fit again without it.
    std::optional<double> skyTop() const override;
    /// Unfrozen and alive: the move counter and the fire counter count down; at 0 they reset and the boss moves
    /// or fires.
    void sync() override;
    /// Nothing once the level is over; otherwise brakes each push, holds its band above the tower and runs the
    /// shooter's frame, then advances the pending spit once more. Runs on after death while the boss sinks.
    void update() override;
    /// The current frame mirrored while facing left; the dying picture as the death left it.
    void draw() override;
    /// Shatters the current frame, says so, then fades and sinks for 3.5 s; the body goes at once.
    void kill(bool bulletKill) override;
    using CloudEnemy::kill;
    /// One push of 100 × r_scale per second the way the boss faces, turning once past the tower's far edge.
    virtual void move();
    /// One cloud shooter from the mouth, added to the level's enemies; nothing from a dead boss.
    void shootCloud();
    /// The box's top-left corner plus the mouth, mirrored across the box while facing left.
    Vec2 mouthPoint() const;

protected:
    struct Art;
    CloudBossEnemy(double x, double y, EnemyWorld& world, const CloudBossOptions& options, Art art);

    /// Opens the mouth and queues the spit.
    void fire() override;
    void takeFrame() override;
    /// The braking (when brakeSideways), the hold above the tower, the shooter's frame and the second advance.
    void hover(bool brakeSideways);
    /// Sets the current frame's transform for the shatter; the cloud boss mirrors it while facing left.
    virtual void poseForDeath();
    /// The death's effect and sound; the cloud boss bursts into a cloud puff.
    virtual void announceDeath();

private:
    /// Where the dying picture is drawn from the box's corner: the width when it died mirrored.
    double deathShiftX_ = 0.0;
};

/// The fourth world's boss: a plane on the cloud boss's patrol that drops a bomb every third beat.
class BomberBossEnemy : public CloudBossEnemy {
public:
    BomberBossEnemy(double x, double y, EnemyWorld& world);

    /// Nothing when dead or once the level is over; otherwise the cloud boss's frame without the sideways
    /// braking, so each push carries on.
    void update() override;
    /// One bomb from the mouth, falling from rest; nothing from a dead boss.
    void shootBomb();

protected:
    void fire() override { shootBomb(); }
};

} // namespace zm
