#pragma once

#include "core/Tweener.hpp"
#include "core/Vec2.hpp"
#include "enemy_data/CloudBossEnemy.hpp"

#include <memory>

namespace zm {

class Object;
class PlayerLine;

/// The fifth world's boss: circles the tower in steps, one every few beats, and on its fire counter stops,
/// swings its gun toward the root room over 3 s while an aiming beam shows the first room in its line of fire,
/// then fires: that room takes a hit, a beam and a flash are shown, and the gun swings back upright over 3 s.
/// Built, placed, faded in and shattered as the cloud boss is.
class DeathStarEnemy : public CloudBossEnemy {
public:
    /// x and y are ignored.
    DeathStarEnemy(double x, double y, EnemyWorld& world);

    /// The first room on the gun's line, when there is one.
    struct Target {
        Object* room = nullptr;
        /// Entry distance along dir, pixels; negative when the gun point lies inside the room.
        double t = 0.0;
        Vec2 gun;
        Vec2 dir;
        Vec2 hitPoint() const { return gun.copy().add(dir.copy().mult(t)); }
    };

    /// Seconds of each swing of the gun, out and back.
    static constexpr double swingSeconds = 3.0;

    /// Damage of one shot.
    double hitPower = 0.0;
    /// The sense of the orbit: +1 or -1; reversed where the boss comes down onto the ground.
    double direction = 1.0;
    /// From the start of an aim until the gun fires; the counters stand still meanwhile.
    bool shooting = false;
    /// The gun's rotation in radians: at 0 the gun point lies straight below the box's centre.
    double rot = 0.0;
    /// The running swing, if any; it belongs to the boss's own tweens.
    std::shared_ptr<Tween> rotTween;
    /// The aiming line of the current aim, drawn while aiming; made anew for each aim.
    std::shared_ptr<PlayerLine> line;

    /// Frozen beats count the freeze down; while aiming nothing counts; otherwise the cloud boss's counters.
    void sync() override;
    /// Alive or dying, frozen or not, and on after the level is over: the frame, the ground, the motion, 5 %
    /// of the velocity lost, and the boss's own tweens (the gun's swing) advanced.
    void update() override;
    /// The aiming line while aiming, then the art turned by rot about the box's centre.
    void draw() override;
    /// The cloud boss's death, turned as the gun stood; an aim under way ends without a shot.
    void kill(bool bulletKill) override;
    using CloudBossEnemy::kill;
    /// A push toward the point 0.4 radians further along a circle about the root room that clears the tower.
    void move() override;
    /// Starts an aim: the gun swings over 3 s to point at the root room's centre, then fires.
    void shoot();
    /// The nearest living room on the gun's line, in the order of the rooms; later rooms win only when nearer.
    Target findTarget() const;
    /// The gun point: the box's centre plus half the box's height, turned by rot.
    Vec2 gunPoint() const;

protected:
    void fire() override { shoot(); }
    void poseForDeath() override;
    void announceDeath() override;

private:
    /// The swing's end: the shot along the line as the gun now stands, then the swing back.
    void fireBeam();

    /// The gun's swings: advanced only in this boss's update, so they stop with the boss and its level and
    /// never run while the level is paused or once it is left.
    Tweener tweens_;
    /// True while the box rests on the ground, so that a landing reverses the orbit once.
    bool grounded_ = false;
};

} // namespace zm
