/*
 * Builds the rooms that go off once on a pulse: one freezes the enemies, the other throws a ring
 * of shots chosen by a level table. Both constructors share dressOneShot() for names, art and
 * health, and both pulse() overrides go through goOff(), which sounds the note and kills the room
 * before the effect starts. The effect can follow the kill because it needs only the room's fields
 * and centre, which the kill leaves in place. Without a play screen nothing is frozen or thrown.
 */
#include "room_types/OneShotRooms.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/WrapperState.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/Aim.hpp"
#include "objects/Bullet.hpp"
#include "objects/Effects.hpp"
#include "objects/Mine.hpp"
#include "room_types/RoomSettings.hpp"
#include "states/PlayState.hpp"

#include <algorithm>
#include <array>
#include <numbers>

namespace zm {

namespace {

// Level 1 must stay first, since the constructor's default argument takes element 0. Levels 1 and
// 4 both throw bullets and differ in their art and in the numbers found under their setting names.
constexpr std::array<HaloLevel, 4> kHaloLevels{{
    {"BulletHaloOneShot", "halo_one_shot_", "halo_room_", HaloShot::Bullet},
    {"BulletHaloOneShot2", "halo_one_shot_2_", "halo_room_mine_", HaloShot::MiniMine},
    {"BulletHaloOneShot3", "halo_one_shot_3_", "missile_room_", HaloShot::Homing},
    {"BulletHaloOneShot4", "halo_one_shot_4_", "halo_room_2_", HaloShot::Bullet},
}};

constexpr std::string_view kFreezeClass = "FreezeOneShot";
constexpr std::string_view kFreezeSettingName = "freeze_one_shot_";
constexpr std::string_view kFreezeStem = "freeze_room_";
/// Speed of the ring's shots in design units per second.
constexpr double kRingSpeed = 100.0;
/// The homing ring picks among this many of the nearest enemies.
constexpr std::size_t kHomingChoices = 3;

/// Art at the room's corner, health from the tuning table.
void dressOneShot(Room& room, std::string_view className, std::string_view settingName, const std::string& art) {
    room.rtype = className;
    room.settingName = settingName;
    room.typecount = 1;
    room.svg = SvgLoader(std::string(svg_root) + art, true);
    // Without art the room keeps the stretched tile sprite that the Room constructor chose.
    if (room.svg) {
        room.drawType = DrawType::Svg;
        room.svg->setPosition(room.pos.x, room.pos.y);
    }
    // The same number goes in as health and as maximum, so the room starts full; a room made
    // without a health bar ignores both.
    const double full = roomSetting(roomFamily(className), settingName, "health");
    room.setHealth(full, full);
}

/// The start of every one-shot's act: the note and pulse marker, its death with the rooms built onto it, and
/// a white flash.
void goOff(Room& room) {
    // The qualified name matters: the pulse() overrides call goOff(), so a virtual call here would
    // recurse without end.
    room.Room::pulse();
    // The children counted by the pulse above die here too, so the pulse queued for them finds
    // none of them alive.
    room.kill(0.0);
    if (rt().mainState) {
        rt().mainState->particles->addRecycle(std::make_shared<Flash>());
    }
}

// Admits only Enemy objects to the distance search, which is what lets throwRing() cast its
// results without a check.
bool isLivingEnemy(const Object& o) {
    return o.alive && dynamic_cast<const Enemy*>(&o);
}

} // namespace

std::span<const HaloLevel> haloLevels() {
    return kHaloLevels;
}

FreezeOneShot::FreezeOneShot(double x, double y, PlayState* world, RoomOptions options) : Room(x, y, world, options) {
    dressOneShot(*this, kFreezeClass, kFreezeSettingName, svgart::oneShotRoom(kFreezeStem, worldId()));
    freezeTime = roomSetting(roomFamily(kFreezeClass), settingName, "freeze_time");
}

void FreezeOneShot::pulse() {
    goOff(*this);
    if (!world || !world->enemies) {
        return;
    }
    const Group& enemies = *world->enemies;
    for (std::size_t i = 0; i < enemies.members.size(); ++i) {
        // The index loop and the owning copy keep the walk valid if a hit changes the list, and
        // keep the enemy in memory for the snow burst.
        const std::shared_ptr<SceneNode> member = enemies.members[i];
        if (auto* enemy = dynamic_cast<Enemy*>(member.get()); enemy && enemy->alive) {
            enemy->hit(freezeTime, "freeze");
            addSnowBurst(enemy->pos);
        }
    }
}

BulletHaloOneShot::BulletHaloOneShot(double x, double y, PlayState* world, RoomOptions options, const HaloLevel& level)
    : Room(x, y, world, options), shotType(level.shot) {
    dressOneShot(*this, level.className, level.settingName, svgart::oneShotRoom(level.stem, worldId()));
    const TuningFamily family = roomFamily(level.className);
    numShots = static_cast<int>(roomSetting(family, settingName, "num_shots"));
    damage = roomSetting(family, settingName, "damage");
}

void BulletHaloOneShot::pulse() {
    // Tested before goOff(), so a homing room without enemies stays alive and can still go off on
    // a later pulse. Its children get no pulse from it meanwhile.
    if (shotType == HaloShot::Homing && (!world || !world->enemies || world->enemies->countLiving() == 0)) {
        return;
    }
    goOff(*this);
    if (world) {
        throwRing();
    }
}

void BulletHaloOneShot::throwRing() {
    const Vec2 c = center();
    const double speed = kRingSpeed * rt().screen.r_scale;
    const std::vector<Nearest> nearest =
        shotType == HaloShot::Homing ? findOrderDistance(*world->enemies, c, isLivingEnemy) : std::vector<Nearest>{};
    const MineSettings mines = mineSettingsOf(settingName);
    for (int i = 0; i < numShots; ++i) {
        // Dividing by numShots, not numShots - 1, keeps the last shot off the first: with 8 shots
        // the angles run 0, 45, 90 and so on to 315 degrees.
        const Vec2 velocity = aimDirection(2.0 * std::numbers::pi * i / numShots).mult(speed);
        if (shotType == HaloShot::MiniMine) {
            auto mine = std::make_shared<MiniMine>(c.x, c.y, world, mines);
            mine->makeBody();
            world->bullets->addRecycle(mine);
            mine->velocity = velocity;
            continue;
        }
        std::shared_ptr<Bullet> shot;
        if (shotType == HaloShot::Homing && !nearest.empty()) {
            // With two enemies the upper bound is min(3, 2) - 1 = 1, the last valid index. Each
            // shot draws afresh, so several may share a target.
            const int pick = randomWhole(0, static_cast<int>(std::min(kHomingChoices, nearest.size())) - 1);
            const auto target = std::static_pointer_cast<Enemy>(
                std::static_pointer_cast<SceneNode>(nearest[static_cast<std::size_t>(pick)].member));
            shot = std::make_shared<HomingBullet>(c.x, c.y, target, damage);
        } else {
            shot = std::make_shared<Bullet>(c.x, c.y, nullptr, damage);
        }
        shot->makeBody(world->box2d);
        world->bullets->addRecycle(shot);
        shot->velocity = velocity;
        shot->updateRotation();
    }
}

} // namespace zm
