#pragma once

#include "room_types/Room.hpp"
#include "room_types/RoomSettings.hpp"

#include <memory>
#include <span>
#include <string>

namespace zm {

class ObjectGroup;

/// The five heal-room levels, level 1 first.
std::span<const RoomLevel> healLevels();

/// A heal room: every rate beats of its life it restores power health, up to the full health, to the first
/// room of the play screen's rooms list (the earliest built) that is alive, damaged and not a heal room, with
/// a heal bolt and a stream of crosses to it. Its lamp shows "on" for the beat after a heal.
class RoomHeal : public Room {
public:
    /// level: one of healLevels(); the default is level 1.
    RoomHeal(double x, double y, PlayState* world, RoomOptions options = {}, const RoomLevel& level = healLevels()[0]);

    std::string prefix;
    /// Beats per healing cycle, and beats left in the current one.
    int healRate = 0;
    int nextHeal = 0;
    /// Health restored per heal.
    double power = 0.0;
    /// True from a beat on which this room healed until its next beat.
    bool healing = false;
    /// The lamp art, at the room's corner; null when missing.
    std::shared_ptr<ObjectGroup> healOn;
    std::shared_ptr<ObjectGroup> healOff;

    /// The healing cycle; the pending pulse only while alive.
    void sync() override;
    /// The room, then its lamp with the camera's scroll and zoom (no shake), while the room exists.
    void draw() override;
    void setScale(double s) override;

private:
    /// The room this one would heal now, or null.
    std::shared_ptr<Room> patient() const;
    void heal(Room& room);
};

} // namespace zm
