#include "objects/Aim.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zm {

namespace {

/// Steering of homing shots: 10 x 30 design units per second squared.
constexpr double kHomingAcceleration = 10.0 * 30.0;

} // namespace

Vec2 aimDirection(double angle) {
    return {-std::sin(angle), std::cos(angle)};
}

double wantedAim(const Vec2& from, const Vec2& to) {
    // Adding 0.0 turns a negative zero into a positive one, so a target straight below gives 0, not 2 pi.
    const double dx = from.x - to.x + 0.0;
    const double dy = from.y - to.y;
    return std::numbers::pi - std::atan2(dx, dy);
}

double turnToward(double current, double wanted, double maxStep) {
    const double difference = wanted - current;
    return current + std::clamp(difference, -maxStep, maxStep);
}

Vec2 homingVelocity(const Vec2& velocity, const Vec2& at, const Vec2& target, double seconds, double rScale) {
    Vec2 toward(target.x - at.x, target.y - at.y);
    toward.normalize();
    const double gain = kHomingAcceleration * seconds * rScale;
    return {velocity.x + toward.x * gain, velocity.y + toward.y * gain};
}

} // namespace zm
