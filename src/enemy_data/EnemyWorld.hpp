#pragma once

#include "core/SceneNode.hpp"
#include "enemy_data/RoomGrid.hpp"
#include "states/TowerLimits.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zm {

class Group;
class Object;
class QuibBox2d;
class Rectangle;

/// What the enemies of a level reach of its play screen, and nothing else: the screen implements it and hands
/// itself to every enemy it spawns. Lives as long as every enemy of the level.
class EnemyWorld {
public:
    virtual ~EnemyWorld() = default;

    /// Every enemy of the level, living or dying.
    virtual Group& enemies() = 0;
    /// Every room built, the root room first.
    virtual Group& rooms() = 0;
    /// The projectiles that enemies throw at the tower.
    virtual Group& enemyBullets() = 0;
    /// The ground: its top edge is the ground line.
    virtual const Object& groundPlane() = 0;
    /// The hotel: fliers aim at its centre, ground runners stand on its bottom.
    virtual Object& rootRoom() = 0;
    /// True once the level is won.
    virtual bool over() const = 0;
    /// A fresh box over the living rooms on every call; nothing while no room lives.
    virtual std::optional<TowerLimits> getTowerLimits() = 0;
    /// Appends a member to the play screen, drawn above everything before it.
    virtual void add(std::shared_ptr<SceneNode> node) = 0;
    /// The level's physics world, or null when it has none.
    virtual std::shared_ptr<QuibBox2d> physics() = 0;
    /// True when the node is a room of this level (alive or dying).
    virtual bool isRoom(const SceneNode& node) const = 0;
    /// Deals a room of this level the damage of a crash.
    virtual void hitRoom(SceneNode& room, double damage) = 0;
    /// One enemy killed by the player, for the achievements.
    virtual void killedEnemy() {}
    /// A hovering boss arrived or died: the view should take in the sky the living ones hold.
    virtual void keepSkyInView() {}
    /// The ground line in world pixels, where walkers land: the top of the ground plane. By default the main
    /// camera's height, which is where the play screen lays its ground.
    virtual double groundLine() const;

    /// Shows an effect of an enemy: in the screen holder's effects layer, which plays on during a pause, or on
    /// the play screen when there is no screen holder.
    void addEffect(std::shared_ptr<SceneNode> effect);

    /// The tower box for placing a spawn. While no room lives, the last box that had rooms (at first the root
    /// room's own box), because a spawn needs corners to stand on.
    TowerLimits spawnLimits();

    /// Appends to out, in list order, the indices in rooms() of the rooms whose rectangles may touch r; every
    /// room that touches r is among them.
    void roomsNear(const Rectangle& r, std::vector<std::size_t>& out);
    /// The living room whose centre is nearest to point; on equal distances the earlier room in rooms(). Null
    /// while no room lives.
    std::shared_ptr<SceneNode> nearestLivingRoom(const Vec2& point);
    /// Tells the world that a room was built or moved since the last frame began, so that the next question
    /// about rooms looks at the list again. A new frame or a longer list does so by itself.
    void roomsChanged() { gridStale_ = true; }

private:
    const RoomGrid& roomGrid();

    std::optional<TowerLimits> lastLimits_;
    RoomGrid grid_;
    bool gridStale_ = true;
    double gridTime_ = 0.0;
    std::size_t gridRooms_ = 0;
};

/// Sends selector with 1 to the audio patch, when there is one.
void sendFlag(std::string_view selector);

} // namespace zm
