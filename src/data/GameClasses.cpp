/*
 * Two fixed tables, one for rooms and one for enemies, tie each class name a level file may use to
 * the prefix of its tuning keys and to the family whose rules those keys follow. The span
 * functions hand out whole tables in row order, and the find functions search one table by exact
 * name. A found row supplies the prefix and family that GameSettings::read joins with a property.
 * The tables are constants, so spans and pointers into them stay valid for the whole run.
 */
#include "data/GameClasses.hpp"

#include <algorithm>
#include <array>

namespace zm {

namespace {

using F = TuningFamily;

// The array takes its length from its rows, so adding a row needs no count changed here. Row order
// is what roomClasses() exposes, so a new row belongs beside its family rather than at the end.
// The second halo row has its own family because it also reads fuse_start, fuse_end, radius and
// power, for example "halo_one_shot_2_radius".
constexpr std::array kRooms{
    GameClass{"RoomRentable", "room_rentable_", F::Rentable},
    GameClass{"RoomRentable2", "room_rentable2_", F::Rentable},
    GameClass{"RoomRentable3", "room_rentable3_", F::Rentable},
    GameClass{"RoomRentable4", "room_rentable4_", F::Rentable},
    GameClass{"RoomRentable5", "room_rentable5_", F::Rentable},
    GameClass{"RoomShooter", "room_shooter_", F::Shooter},
    GameClass{"RoomShooter2", "room_shooter2_", F::Shooter},
    GameClass{"RoomShooter3", "room_shooter3_", F::Shooter},
    GameClass{"RoomShooter4", "room_shooter4_", F::Shooter},
    GameClass{"RoomShooter5", "room_shooter5_", F::Shooter},
    GameClass{"RoomMine", "room_mine_", F::Mine},
    GameClass{"RoomMine2", "room_mine2_", F::Mine},
    GameClass{"RoomMine3", "room_mine3_", F::Mine},
    GameClass{"RoomMine4", "room_mine4_", F::Mine},
    GameClass{"RoomMine5", "room_mine5_", F::Mine},
    GameClass{"RoomHeal", "room_heal_", F::Heal},
    GameClass{"RoomHeal2", "room_heal2_", F::Heal},
    GameClass{"RoomHeal3", "room_heal3_", F::Heal},
    GameClass{"RoomHeal4", "room_heal4_", F::Heal},
    GameClass{"RoomHeal5", "room_heal5_", F::Heal},
    GameClass{"RoomFreeze", "room_freeze_", F::Freeze},
    GameClass{"RoomFreeze2", "room_freeze2_", F::Freeze},
    GameClass{"RoomFreeze3", "room_freeze3_", F::Freeze},
    GameClass{"RoomFreeze4", "room_freeze4_", F::Freeze},
    GameClass{"RoomFreeze5", "room_freeze5_", F::Freeze},
    GameClass{"FreezeOneShot", "freeze_one_shot_", F::FreezeOneShot},
    GameClass{"BulletHaloOneShot", "halo_one_shot_", F::HaloOneShot},
    GameClass{"BulletHaloOneShot2", "halo_one_shot_2_", F::HaloMineOneShot},
    GameClass{"BulletHaloOneShot3", "halo_one_shot_3_", F::HaloOneShot},
    GameClass{"BulletHaloOneShot4", "halo_one_shot_4_", F::HaloOneShot},
};

// The family decides the fallbacks, and it need not match the class name: BalloonEnemy is in the
// Gull family, so without "balloon_speed" it reads "gull_speed". Prefixes can differ from the
// class name as well, as GroundRatEnemy reads "rat_" keys. Only the last five rows set the boss
// flag; the others keep its default of false.
constexpr std::array kEnemies{
    GameClass{"KidEnemy", "child_", F::Kid},
    GameClass{"KidAngryEnemy", "child_angry_", F::Kid},
    GameClass{"AlienEnemy", "alien_", F::Kid},
    GameClass{"SwimmerEnemy", "swimmer_", F::Kid},
    GameClass{"MechanicEnemy", "mechanic_", F::Kid},
    GameClass{"MechanicAngryEnemy", "mechanic_angry_", F::Kid},
    // The zombie mechanic's prefix has no "_": its keys read "mechanic_zombiehealth".
    GameClass{"MechanicZombieEnemy", "mechanic_zombie", F::Kid},
    GameClass{"YetiEnemy", "yeti_", F::Kid},
    GameClass{"YetiAngryEnemy", "yeti_angry_", F::Kid},
    GameClass{"GullEnemy", "gull_", F::Gull},
    GameClass{"GullAngryEnemy", "gull_angry_", F::Gull},
    GameClass{"GullZombieEnemy", "gull_zombie_", F::Gull},
    GameClass{"BalloonEnemy", "balloon_", F::Gull},
    GameClass{"BalloonAngryEnemy", "balloon_angry_", F::Gull},
    GameClass{"BalloonZombieEnemy", "balloon_zombie_", F::Gull},
    GameClass{"DinoEnemy", "dino_", F::Gull},
    GameClass{"DinoAngryEnemy", "dino_angry_", F::Gull},
    GameClass{"DinoZombieEnemy", "dino_zombie_", F::Gull},
    GameClass{"PlaneEnemy", "plane_", F::Gull},
    GameClass{"PlaneAngryEnemy", "plane_angry_", F::Gull},
    GameClass{"GroundEnemy", "snake_", F::Ground},
    GameClass{"GroundMountainEnemy", "snake_orange_", F::Ground},
    GameClass{"GroundMarsEnemy", "snake_green_", F::Ground},
    GameClass{"GroundRatEnemy", "rat_", F::Ground},
    GameClass{"GroundRatGreenEnemy", "rat_green_", F::Ground},
    GameClass{"CloudEnemy", "cloud_", F::Cloud},
    GameClass{"CloudAngryEnemy", "cloud_angry_", F::Cloud},
    GameClass{"FlyEnemy", "fly_", F::Cloud},
    GameClass{"FlyAngryEnemy", "fly_angry_", F::Cloud},
    GameClass{"FlyZombieEnemy", "fly_zombie_", F::Cloud},
    GameClass{"BeeEnemy", "bee_", F::Cloud},
    GameClass{"BeeAngryEnemy", "bee_angry_", F::Cloud},
    GameClass{"BeeZombieEnemy", "bee_zombie_", F::Cloud},
    GameClass{"UfoEnemy", "ufo_", F::Cloud},
    GameClass{"UfoAngryEnemy", "ufo_angry_", F::Cloud},
    GameClass{"UfoZombieEnemy", "ufo_zombie_", F::Cloud},
    GameClass{"CloudBossEnemy", "cloud_boss_", F::CloudBoss, true},
    GameClass{"BomberBossEnemy", "bomber_boss_", F::BomberBoss, true},
    GameClass{"DeathStarEnemy", "star_boss_", F::DeathStar, true},
    GameClass{"CrabBossEnemy", "crab_boss_", F::CrabBoss, true},
    GameClass{"WoodBossEnemy", "wood_boss_", F::WoodBoss, true},
};

// Both public lookups share this linear search. The match is exact and case-sensitive, and if a
// name stood in two rows the first would win.
const GameClass* findIn(std::span<const GameClass> classes, std::string_view name) {
    const auto it = std::find_if(classes.begin(), classes.end(), [&](const GameClass& c) { return c.name == name; });
    // The address is that of the table row, not of the span, which is only a view and ends with
    // this call. Callers must test for null before using it.
    return it == classes.end() ? nullptr : &*it;
}

} // namespace

// The view covers kRooms itself, so nothing is copied and the rows cannot be changed through it.
std::span<const GameClass> roomClasses() {
    return kRooms;
}

std::span<const GameClass> enemyClasses() {
    return kEnemies;
}

// Searches rooms only: an enemy name such as "KidEnemy" gives null here, which lets a caller tell
// the two kinds apart.
const GameClass* findRoomClass(std::string_view name) {
    return findIn(kRooms, name);
}

// The counterpart for enemies; "RoomMine" gives null.
const GameClass* findEnemyClass(std::string_view name) {
    return findIn(kEnemies, name);
}

} // namespace zm
