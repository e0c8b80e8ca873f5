/*
 * Gives turret rooms their shots, either bullets or freeze shots. The base class turns the turret
 * and counts beats, then calls fire, which sends a message through pd, makes the shot at the
 * room's centre and launches it along the turret. An ice room reuses the gun room through its
 * second constructor and changes only which enemies it aims at and what it fires.
 */
#include "room_types/RoomShooter.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "enemy_data/Enemy.hpp"
#include "objects/Aim.hpp"
#include "objects/Bullet.hpp"

#include <array>

namespace zm {

namespace {

constexpr std::array<ShooterLevel, 5> kShooterLevels{{
    {{"RoomShooter", "room_shooter_", "1"}, false},
    {{"RoomShooter2", "room_shooter2_", "2"}, false},
    {{"RoomShooter3", "room_shooter3_", "3"}, false},
    {{"RoomShooter4", "room_shooter4_", "4"}, true},
    {{"RoomShooter5", "room_shooter5_", "5"}, true},
}};

constexpr std::array<RoomLevel, 5> kFreezeLevels{{
    {"RoomFreeze", "room_freeze_", "1"},
    {"RoomFreeze2", "room_freeze2_", "2"},
    {"RoomFreeze3", "room_freeze3_", "3"},
    {"RoomFreeze4", "room_freeze4_", "4"},
    {"RoomFreeze5", "room_freeze5_", "5"},
}};

/// Shot speed in design units per second.
constexpr double kShotSpeed = 200.0;
constexpr int kGunTypecount = 2;
constexpr int kFreezeTypecount = 5;

} // namespace

std::span<const ShooterLevel> shooterLevels() {
    return kShooterLevels;
}

std::span<const RoomLevel> freezeLevels() {
    return kFreezeLevels;
}

RoomShooter::RoomShooter(double x, double y, PlayState* world, RoomOptions options, const ShooterLevel& level)
    : TurretRoom(x, y, world, options, level.names, TurretArt::Cannon), homing(level.homing) {
    typecount = kGunTypecount;
}

// typecount is not set here; RoomFreeze sets its own in its constructor body.
RoomShooter::RoomShooter(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level,
                         TurretArt art)
    : TurretRoom(x, y, world, options, level, art), homing(false) {}

// The direction is the turret's, not the enemy's, so a shot fired while the turret is still
// turning does not start straight at its target. With r_scale 2 the speed is 400 pixels per
// second.
Vec2 RoomShooter::shotVelocity() const {
    return aimDirection(currentAim).mult(kShotSpeed * rt().screen.r_scale);
}

void RoomShooter::fire(const std::shared_ptr<Enemy>& aimedAt) {
    rt().pd->send(pdmsg::aimShoot, {1});
    const Vec2 c = center();
    std::shared_ptr<Bullet> shot;
    if (homing) {
        shot = std::make_shared<HomingBullet>(c.x, c.y, aimedAt);
    } else {
        shot = std::make_shared<Bullet>(c.x, c.y, aimedAt);
    }
    launch(shot, shotVelocity());
}

// The base is built first, so family and settingName are already set when freezeTime reads its
// key.
RoomFreeze::RoomFreeze(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level)
    : RoomShooter(x, y, world, options, level, TurretArt::Laser),
      freezeTime(roomSetting(family, settingName, "freeze_time")) {
    typecount = kFreezeTypecount;
}

// When every enemy is frozen the room has no target, and its firing cycle ends without a shot.
bool RoomFreeze::canTarget(const Enemy& enemy) const {
    return !enemy.isFrozen();
}

void RoomFreeze::fire(const std::shared_ptr<Enemy>&) {
    rt().pd->send(pdmsg::freezeShoot, {1});
    const Vec2 c = center();
    launch(std::make_shared<FreezeBullet>(c.x, c.y, freezeTime), shotVelocity());
}

} // namespace zm
