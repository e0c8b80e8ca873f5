/*
 * Works out where a dragged piece could sit against the tower's rooms. possiblePositions offers
 * flush slots beside rooms that the piece already overlaps along one axis, while
 * collectEdgePositions offers all four sides of each living room, with the slot clamped so that it
 * still touches. Both return the nearest candidate first, and neither tests whether another room
 * already fills a slot.
 */
#include "core/Runtime.hpp"
#include "room_types/Room.hpp"
#include "states/PlayState.hpp"

#include <algorithm>

namespace zm {

namespace {

// The comparisons are strict, so objects that merely touch do not overlap: spans 0 to 50 and 50 to
// 100 give false.
bool overlapsAcross(const Object& a, const Object& b) {
    return a.pos.x < b.pos.x + b.w && b.pos.x < a.pos.x + a.w;
}

bool overlapsUpAndDown(const Object& a, const Object& b) {
    return a.pos.y < b.pos.y + b.h && b.pos.y < a.pos.y + a.h;
}

Vec2 slotCentre(const RoomPlacement& slot, const Object& piece) {
    return {slot.x + piece.w / 2.0, slot.y + piece.h / 2.0};
}

/// The middle of the side an edge record lies on.
Vec2 sideMiddle(const EdgePosition& edge) {
    const Room& room = *edge.parent;
    switch (edge.side) {
    case EdgePosition::Side::north:
        return {room.pos.x + room.w / 2.0, room.pos.y};
    case EdgePosition::Side::south:
        return {room.pos.x + room.w / 2.0, room.pos.y + room.h};
    case EdgePosition::Side::west:
        return {room.pos.x, room.pos.y + room.h / 2.0};
    case EdgePosition::Side::east:
        break;
    }
    return {room.pos.x + room.w, room.pos.y + room.h / 2.0};
}

/// p moved one unit toward target (not past it).
Vec2 nudged(Vec2 p, const Vec2& target) {
    Vec2 step = target.copy().sub(p);
    // Stopping at the target also keeps a zero-length step from being normalised.
    if (step.length() <= 1.0) {
        return target;
    }
    return p.add(step.normalize());
}

} // namespace

// For a 50 by 50 room at (100, 100) and an equal piece at (120, 40), only the horizontal spans
// overlap, so the slots are (120, 50) above and (120, 150) below.
std::vector<RoomPlacement> PlayState::possiblePositions(const Object& piece) const {
    std::vector<RoomPlacement> slots;
    for (const auto& member : rooms->members) {
        const auto room = std::dynamic_pointer_cast<Room>(member);
        if (!room) {
            continue;
        }
        if (overlapsAcross(*room, piece)) {
            slots.push_back({piece.pos.x, room->pos.y - piece.h, room});
            slots.push_back({piece.pos.x, room->pos.y + room->h, room});
        }
        if (overlapsUpAndDown(*room, piece)) {
            slots.push_back({room->pos.x - piece.w, piece.pos.y, room});
            slots.push_back({room->pos.x + room->w, piece.pos.y, room});
        }
    }
    const Vec2 centre = piece.center();
    // Equally distant slots keep the order in which the rooms were visited.
    std::stable_sort(slots.begin(), slots.end(), [&](const RoomPlacement& a, const RoomPlacement& b) {
        return slotCentre(a, piece).distance(centre) < slotCentre(b, piece).distance(centre);
    });
    return slots;
}

std::vector<EdgePosition> PlayState::collectEdgePositions(const Group& roomList, const Object& piece) const {
    const Vec2 c = piece.center();
    std::vector<EdgePosition> edges;
    for (const auto& member : roomList.members) {
        const auto room = std::dynamic_pointer_cast<Room>(member);
        if (!room || !room->alive) {
            continue;
        }
        const double left = room->pos.x;
        const double top = room->pos.y;
        const double right = left + room->w;
        const double bottom = top + room->h;
        // The piece may slide until only its corner touches: with a room from 100 to 150 and a
        // piece 50 wide, slotX stays within 50 to 150, so a piece at 10 gets 50.
        const double slotX = std::clamp(piece.pos.x, left - piece.w, right);
        const double slotY = std::clamp(piece.pos.y, top - piece.h, bottom);
        const Vec2 across(std::clamp(c.x, left, right), 0.0);
        const Vec2 upDown(0.0, std::clamp(c.y, top, bottom));
        using Side = EdgePosition::Side;
        edges.push_back({Side::north, {slotX, top - piece.h}, {across.x, top}, room});
        edges.push_back({Side::east, {right, slotY}, {right, upDown.y}, room});
        edges.push_back({Side::south, {slotX, bottom}, {across.x, bottom}, room});
        edges.push_back({Side::west, {left - piece.w, slotY}, {left, upDown.y}, room});
    }
    std::stable_sort(edges.begin(), edges.end(), getSortFunction(c));
    return edges;
}

// Orders edges by the distance from the centre to their nearest point. The centre is captured by
// value, so the function may outlive the argument.
EdgeOrder PlayState::getSortFunction(const Vec2& centre) {
    const bool byCorner = rt().edgeTieBreakByCorner;
    return [centre, byCorner](const EdgePosition& a, const EdgePosition& b) {
        const double da = centre.distanceSq(a.nearest);
        const double db = centre.distanceSq(b.nearest);
        if (da != db) {
            return da < db;
        }
        if (byCorner) {
            return centre.distanceSq(a.corner) < centre.distanceSq(b.corner);
        }
        // Two sides of a room share a corner as nearest point when the piece lies diagonally off
        // it, so each point is moved one unit along its side. For a room from 0 to 50 both ways
        // and a centre at (80, 60), east gives 1021 and south 1061, so east comes first.
        return centre.distanceSq(nudged(a.nearest, sideMiddle(a))) <
               centre.distanceSq(nudged(b.nearest, sideMiddle(b)));
    };
}

} // namespace zm
