#pragma once

#include "room_types/TurretRoom.hpp"

#include <span>

namespace zm {

/// One gun-room level: its names and whether its shots home in on their target.
struct ShooterLevel {
    RoomLevel names;
    bool homing = false;
};

/// The five gun-room levels, level 1 first; levels 4 and 5 fire homing shots.
std::span<const ShooterLevel> shooterLevels();
/// The five ice-room levels, level 1 first.
std::span<const RoomLevel> freezeLevels();

/// A gun room: fires a bullet of "bullet_damage" at 200 r_scale pixels per second where its turret points,
/// every shot_rate beats, while an enemy lives. Health falls back to "room_shooter_health".
class RoomShooter : public TurretRoom {
public:
    /// level: one of shooterLevels(); the default is level 1.
    RoomShooter(double x, double y, PlayState* world, RoomOptions options = {},
                const ShooterLevel& level = shooterLevels()[0]);

    /// The level fires homing shots, which keep the target chosen when they were fired.
    bool homing;

protected:
    /// An ice room's base: its turret art and no homing.
    RoomShooter(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level, TurretArt art);

    void fire(const std::shared_ptr<Enemy>& target) override;
    /// The shots' speed in pixels per second, along the turret.
    Vec2 shotVelocity() const;
};

/// An ice room: a gun room that aims only at enemies not frozen and fires freeze shots of freezeTime beats.
class RoomFreeze : public RoomShooter {
public:
    /// level: one of freezeLevels(); the default is level 1.
    RoomFreeze(double x, double y, PlayState* world, RoomOptions options = {},
               const RoomLevel& level = freezeLevels()[0]);

    /// Beats of freeze each shot carries.
    double freezeTime;

protected:
    bool canTarget(const Enemy& enemy) const override;
    void fire(const std::shared_ptr<Enemy>& target) override;
};

} // namespace zm
