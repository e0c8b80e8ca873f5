#pragma once

#include "room_types/Room.hpp"

#include <span>
#include <string_view>

namespace zm {

/// One upgrade level of the rentable rooms: its class name, tuning-key prefix and art prefix.
struct RentableLevel {
    std::string_view className;
    std::string_view settingName;
    std::string_view prefix;
};

/// The five levels, level 1 first.
std::span<const RentableLevel> rentableLevels();

/// A room that earns its rent on each pulse once the waves have started. The five levels are this class with
/// the prefixes of rentableLevels(); health, earning and cost come from the tuning table.
class RoomRentable : public Room {
public:
    /// level: one of rentableLevels(); the default is level 1.
    RoomRentable(double x, double y, PlayState* world, RoomOptions options = {},
                 const RentableLevel& level = rentableLevels()[0]);

    std::string prefix;
    /// Money per pulse, from <settingName>earning.
    double earning = 0.0;

    /// The base pulse, then the rent and one money particle, only once the waves have started.
    void pulse() override;
};

} // namespace zm
