#pragma once

#include "core/Vec2.hpp"

namespace zm {

// The aim convention of turrets and rings of shots: an angle a (radians) points along (0, 1) turned by a,
// i.e. (-sin a, cos a) on screen with y down: 0 is straight down, pi/2 left, pi up, 3 pi/2 right.

/// The unit vector an aim angle points along.
Vec2 aimDirection(double angle);

/// The aim angle from `from` toward `to`, in [0, 2 pi). Straight below gives 0; just right of straight below
/// gives nearly 2 pi.
double wantedAim(const Vec2& from, const Vec2& to);

/// current turned toward wanted by at most maxStep (radians, not negative), stopping exactly on it. It turns
/// through the plain difference of the two numbers, never across the 0 / 2 pi seam.
double turnToward(double current, double wanted, double maxStep);

/// A homing shot's new velocity: the old one plus the unit vector from `at` toward `target` times
/// 300 * rScale * seconds (pixels per second squared over the frame). The speed is not limited; a shot
/// exactly on its target keeps its velocity.
Vec2 homingVelocity(const Vec2& velocity, const Vec2& at, const Vec2& target, double seconds, double rScale);

} // namespace zm
