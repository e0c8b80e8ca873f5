/*
 * Turns a class name into a room. A map from names to factory functions is filled from the level
 * tables on the first lookup and then kept; findRoomFactory() searches it, and makeRoom() calls
 * the factory it finds. Rooms that share a class differ by the level record bound into their
 * factory.
 */
#include "room_types/RoomRegistry.hpp"

#include "room_types/OneShotRooms.hpp"
#include "room_types/RoomCycleShooter.hpp"
#include "room_types/RoomHeal.hpp"
#include "room_types/RoomMine.hpp"
#include "room_types/RoomRentable.hpp"
#include "room_types/RoomShooter.hpp"

#include <cstdio>
#include <map>
#include <string>

namespace zm {

namespace {

using Registry = std::map<std::string, RoomFactory, std::less<>>;

/// Every level of a family whose classes differ only in their names.
template <class Family> void addLevels(Registry& registry, std::span<const RoomLevel> levels) {
    for (const RoomLevel& level : levels) {
        // The factory keeps a reference to the level, not a copy, so the tables must live as long
        // as the registry, as the constexpr mine and heal tables do. emplace() ignores a name that
        // is already present, so the first entry would win.
        registry.emplace(level.className, [&level](double x, double y, PlayState* world, RoomOptions options) {
            return std::make_shared<Family>(x, y, world, options, level);
        });
    }
}

Registry buildRegistry() {
    Registry registry;
    for (const RentableLevel& level : rentableLevels()) {
        registry.emplace(level.className, [&level](double x, double y, PlayState* world, RoomOptions options) {
            return std::make_shared<RoomRentable>(x, y, world, options, level);
        });
    }
    for (const ShooterLevel& level : shooterLevels()) {
        registry.emplace(level.names.className, [&level](double x, double y, PlayState* world, RoomOptions options) {
            return std::make_shared<RoomShooter>(x, y, world, options, level);
        });
    }
    addLevels<RoomFreeze>(registry, freezeLevels());
    addLevels<RoomMine>(registry, mineLevels());
    addLevels<RoomHeal>(registry, healLevels());
    registry.emplace("FreezeOneShot", [](double x, double y, PlayState* world, RoomOptions options) {
        return std::make_shared<FreezeOneShot>(x, y, world, options);
    });
    // Halo levels have a record type of their own, which addLevels() does not accept.
    for (const HaloLevel& level : haloLevels()) {
        registry.emplace(level.className, [&level](double x, double y, PlayState* world, RoomOptions options) {
            return std::make_shared<BulletHaloOneShot>(x, y, world, options, level);
        });
    }
    // No level offers it and the catalogue does not list it, but a level file may still name it.
    registry.emplace("RoomCycleShooter", [](double x, double y, PlayState* world, RoomOptions options) {
        return std::make_shared<RoomCycleShooter>(x, y, world, options);
    });
    return registry;
}

} // namespace

const RoomFactory* findRoomFactory(std::string_view className) {
    // Built once and never changed afterwards, so the pointers handed out stay valid until the
    // program ends. The std::less<> comparison lets find() take the string_view without building a
    // string.
    static const Registry registry = buildRegistry();
    const auto it = registry.find(className);
    return it == registry.end() ? nullptr : &it->second;
}

std::shared_ptr<Room> makeRoom(std::string_view className, double x, double y, PlayState* world, RoomOptions options) {
    const RoomFactory* factory = findRoomFactory(className);
    if (!factory) {
        // A string_view need not end in a null character, so its length is passed along. The
        // caller gets null and has to cope with it.
        std::printf("unknown room class %.*s skipped\n", static_cast<int>(className.size()), className.data());
        return nullptr;
    }
    return (*factory)(x, y, world, options);
}

} // namespace zm
