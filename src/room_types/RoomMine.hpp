#pragma once

#include "room_types/TurretRoom.hpp"

#include <span>

namespace zm {

/// The five mine-launcher levels, level 1 first.
std::span<const RoomLevel> mineLevels();

/// A mine launcher: every shot_rate beats, while an enemy lives, throws a mine at 300 r_scale pixels per
/// second where its tube points. The mine takes the level's fuse_start, fuse_end, radius and power.
class RoomMine : public TurretRoom {
public:
    /// level: one of mineLevels(); the default is level 1.
    RoomMine(double x, double y, PlayState* world, RoomOptions options = {}, const RoomLevel& level = mineLevels()[0]);

    /// The launcher's cover, drawn over the tube without turning; null when the art is missing.
    std::shared_ptr<ObjectGroup> overlaySvg;

    /// The room, the tube, then the cover.
    void draw() override;

protected:
    void fire(const std::shared_ptr<Enemy>& target) override;
};

} // namespace zm
