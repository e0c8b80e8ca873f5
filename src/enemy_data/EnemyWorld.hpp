#pragma once

#include "core/SceneNode.hpp"

#include <memory>
#include <optional>

namespace zm {

class Group;
class Object;

/// The box over the living rooms of a tower, window pixels; every field is empty when no room lives.
struct TowerLimits {
    std::optional<double> minX, minY, maxX, maxY;

    bool empty() const { return !minX || !minY || !maxX || !maxY; }
    /// Distance between the top-left and bottom-right corners; 0 for an empty box.
    double diagonal() const;
};

/// A physics body that carries a moving object. The world destroys it after the contact dispatch.
class MovingBody : public BodyLink {
public:
    /// Puts the body's centre at (x, y), window pixels.
    virtual void setCenter(double x, double y) = 0;
};

/// What the enemies of a level reach of its play screen, and nothing else: the screen implements it and hands
/// itself to every enemy it spawns. Lives as long as every enemy of the level.
class EnemyWorld {
public:
    virtual ~EnemyWorld() = default;

    /// Every enemy of the level, living or dying.
    virtual Group& enemies() = 0;
    /// Every room built, the root room first.
    virtual Group& rooms() = 0;
    /// The hotel: fliers aim at its centre, ground runners stand on its bottom.
    virtual Object& rootRoom() = 0;
    /// True once the level is won.
    virtual bool over() const = 0;
    /// A fresh box over the living rooms on every call.
    virtual TowerLimits getTowerLimits() = 0;
    /// Appends a member to the play screen, drawn above everything before it.
    virtual void add(std::shared_ptr<SceneNode> node) = 0;
    /// A moving rectangular body centred on (cx, cy) with half extents hw, hh, whose contacts reach owner's
    /// handleCollision; null when the level has no physics world.
    virtual std::shared_ptr<MovingBody> makeMovingBody(SceneNode& owner, double cx, double cy, double hw,
                                                       double hh) = 0;
    /// True when the node is a room of this level (alive or dying).
    virtual bool isRoom(const SceneNode& node) const = 0;
    /// Deals a room of this level the damage of a crash.
    virtual void hitRoom(SceneNode& room, double damage) = 0;
    /// One enemy killed by the player, for the achievements.
    virtual void killedEnemy() {}

    /// The tower box for placing a spawn. While no room lives, the last box that had rooms (at first the root
    /// room's own box), because a spawn needs corners to stand on.
    TowerLimits spawnLimits();

private:
    TowerLimits lastLimits_;
};

} // namespace zm
