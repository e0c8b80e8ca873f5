#pragma once

#include "room_types/Room.hpp"

#include <span>
#include <string_view>

namespace zm {

/// What a halo one-shot throws in its ring.
enum class HaloShot { Bullet, MiniMine, Homing };

/// One halo one-shot level: its names, its art stem (the file is "defence/<stem><world id>.svg") and its
/// ring.
struct HaloLevel {
    std::string_view className;
    std::string_view settingName;
    std::string_view stem;
    HaloShot shot;
};

/// The four halo levels, level 1 first: bullets, mini mines, homing shots (only while an enemy lives), bullets.
std::span<const HaloLevel> haloLevels();

/// A room that acts once, when the pulse reaches it: it plays its note, dies with every room built onto it,
/// flashes the screen white and freezes every living enemy for freeze_time beats.
class FreezeOneShot : public Room {
public:
    FreezeOneShot(double x, double y, PlayState* world, RoomOptions options = {});

    /// Beats of freeze given to each enemy.
    double freezeTime;

    void pulse() override;
};

/// A room that acts once, when the pulse reaches it: it plays its note, dies with every room built onto it,
/// flashes the screen white and throws numShots shots evenly round the circle at 100 r_scale pixels per
/// second, the first straight down. The homing level waits, silent, while no enemy lives, and aims each
/// shot at one of the three nearest enemies.
class BulletHaloOneShot : public Room {
public:
    /// level: one of haloLevels(); the default is level 1.
    BulletHaloOneShot(double x, double y, PlayState* world, RoomOptions options = {},
                      const HaloLevel& level = haloLevels()[0]);

    HaloShot shotType;
    int numShots;
    /// Damage of each bullet of the ring.
    double damage;

    void pulse() override;

private:
    void throwRing();
};

} // namespace zm
