#pragma once

#include "room_types/RoomRentable.hpp"

namespace zm {

/// The hotel at the foot of the tower: a level-1 rentable room two rooms tall with the hotel's art and health.
/// Every pulse of the tower starts from it; its death loses the level.
class RoomRoot : public RoomRentable {
public:
    RoomRoot(double x, double y, PlayState* world);
};

} // namespace zm
