#pragma once

#include "room_types/Room.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace zm {

/// Makes a room of one class with its top-left corner at (x, y).
using RoomFactory = std::function<std::shared_ptr<Room>(double x, double y, PlayState* world, RoomOptions options)>;

/// The factory of a room class by the name the level files use, or null.
const RoomFactory* findRoomFactory(std::string_view className);

/// A room of that class; an unknown name prints one console line and gives null.
std::shared_ptr<Room> makeRoom(std::string_view className, double x, double y, PlayState* world,
                               RoomOptions options = {});

} // namespace zm
