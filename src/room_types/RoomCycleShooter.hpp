#pragma once

#include "room_types/Room.hpp"

namespace zm {

/// An earlier gun room that no level offers: every fifth beat it fires one shot from its centre at 100
/// pixels per second (not scaled), each shot turned 15 degrees further round the circle from straight down.
class RoomCycleShooter : public Room {
public:
    static constexpr int kBeatsPerShot = 5;

    /// Beats left until the next shot.
    int bulletCounter = kBeatsPerShot;
    /// Shots fired so far.
    int shotCount = 0;

    RoomCycleShooter(double x, double y, PlayState* world, RoomOptions options = {});

    void sync() override;
};

} // namespace zm
