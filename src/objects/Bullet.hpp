#pragma once

#include "core/CenteredObject.hpp"
#include "objects/ContactHandler.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zm {

class Enemy;
class QuibBox2d;

/// The snow burst of ice shots and the freeze room, at a world point, in the screen holder's effects layer.
void addSnowBurst(const Vec2& at);

/// A player's shot: flies by its velocity for 201 updates, and the first living enemy its body touches takes
/// its damage and ends it. pos is the centre. Made by a firing room, which then gives it a body, puts it into
/// the play screen's `bullets`, sets its velocity and calls updateRotation().
class Bullet : public CenteredObject, public ContactHandler {
public:
    /// Updates a bullet lives for beyond its first: it is killed when maxAge drops below 0.
    static constexpr int kMaxAge = 200;

    /// A plain shot of the world being played. target is not used by the plain bullet. damage: health taken
    /// per hit; without it the tuning value "bullet_damage".
    Bullet(double x, double y, const std::shared_ptr<Enemy>& target = nullptr,
           std::optional<double> damage = std::nullopt);

    int maxAge = kMaxAge;
    double damageAmount;
    /// Empty for health damage, "freeze" for beats of freeze.
    std::string damageType;

    /// A moving body over the shot in world, when there is one. Call once the shot is owned by a shared_ptr.
    void makeBody(const std::shared_ptr<QuibBox2d>& world);
    /// rot from the velocity: 180 degrees minus its angle, so the sprite points where the shot flies.
    void updateRotation();

    /// Releases a flagged body, moves, carries the body along and ages by one.
    void update() override;
    /// Hits the other party when it is a living enemy, once: a shot that has already hit or expired does
    /// nothing, so one shot never damages two enemies touched in the same step.
    void handleCollision(SceneNode* other) override;
    /// Ends the shot (the body is released on the next update of its group, never inside a contact report)
    /// and shows the kind's effect. Calls after the first do nothing.
    void kill() override;

protected:
    /// The shot of another kind: its frame of the "tiles" atlas.
    Bullet(const std::string& frame, double x, double y, std::optional<double> damage);
    /// The kind's effect at the place the shot ended.
    virtual void onKilled() {}
    /// Whether a hit throws out the bullet-explosion particles.
    virtual bool burstsOnHit() const { return true; }
};

/// An ice shot: a hit adds freezeTime beats to the enemy's freeze and takes no health. Shows a snow burst
/// when it ends.
class FreezeBullet : public Bullet {
public:
    FreezeBullet(double x, double y, double freezeTime);

protected:
    void onKilled() override;
    bool burstsOnHit() const override { return false; }
};

/// A shot that steers toward its target at 300 r_scale pixels per second squared, and after the target's
/// death toward the place it was last seen. Shows a small explosion when it ends.
class HomingBullet : public Bullet {
public:
    HomingBullet(double x, double y, const std::shared_ptr<Enemy>& target, std::optional<double> damage = std::nullopt);

    /// The point steered toward: the target's pos (its top-left corner) while the target is held, then the
    /// last place it was seen; nothing for a shot made without a target, which flies straight.
    std::optional<Vec2> targetPoint() const;
    std::shared_ptr<Enemy> target() const { return target_.lock(); }

    void update() override;

protected:
    void onKilled() override;

private:
    std::weak_ptr<Enemy> target_;
    std::optional<Vec2> lastTargetPos_;
};

} // namespace zm
