#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"
#include "engine/ObjectGroup.hpp"
#include "states/LevelScreens.hpp"
#include "states/TowerLimits.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zm {

class DragArea;
class MoneyController;
class PlayWorld;
class Pulsers;
class PulseWait;
class QuibBox2d;
class Room;
class RoomRoot;
class WaveDisplay;
class ZMPlacement;
struct LevelRecord;
struct World;

/// The player's shots and mines: every addRecycle counts one shot for the player first.
class BulletGroup : public Group {
public:
    template <class T> std::shared_ptr<T> addRecycle(std::shared_ptr<T> o) {
        countShot();
        return Group::addRecycle(std::move(o));
    }

private:
    static void countShot();
};

/// A free place for a new room next to the tower and the room it would hang from.
struct RoomPlacement {
    double x = 0.0;
    double y = 0.0;
    std::shared_ptr<Room> parent;
};

/// The screen on which one level is played. It owns everything of the level and is the `world` that every
/// room, enemy and shot receives and reaches the level through (the members marked "world" below). Made with
/// create(); the caller makes it the current screen.
class PlayState : public Group {
public:
    /// Builds the level from waveData, which the screen keeps (the wave schedule writes into it).
    static std::shared_ptr<PlayState> create(std::shared_ptr<LevelRecord> waveData,
                                             LevelScreens screens = defaultLevelScreens());
    ~PlayState() override;

    std::shared_ptr<LevelRecord> waveData;
    /// The pulses since the last beat: (typecount, note), in pulse order.
    std::vector<std::pair<int, double>> roomSounds;
    std::shared_ptr<Group> bgLayers;
    std::shared_ptr<Object> groundPlane; ///< world: its top edge is the ground line, y = H
    std::shared_ptr<Group> enemyBullets; ///< world
    std::shared_ptr<Group> enemies;      ///< world
    std::shared_ptr<Group> rooms;        ///< world: every room built; the root room is the first member
    std::unique_ptr<ZMPlacement> placement;
    std::shared_ptr<RoomRoot> rootRoom; ///< world
    /// The input area over the whole screen; room placement and panning hang onto it.
    std::shared_ptr<DragArea> drag;
    std::shared_ptr<Group> buttons;
    std::shared_ptr<WaveDisplay> waveController;      ///< world
    std::shared_ptr<MoneyController> moneyController; ///< world
    std::shared_ptr<Pulsers> pulsers;                 ///< world
    std::shared_ptr<BulletGroup> bullets;             ///< world
    std::shared_ptr<SceneNode> storyCard;
    bool over = false;        ///< world: true once the level is won
    bool customDraft = false; ///< true when the offered rooms differ from the level file's
    std::optional<TowerLimits> limits;
    bool refreshLimits = false; ///< world: a dying room sets it
    /// The root room's pending pulse.
    std::shared_ptr<PulseWait> pulseQueue;
    /// The level's physics world; also registered with the component manager.
    std::shared_ptr<QuibBox2d> box2d;
    /// The pause panel's art and a copy of its named boxes, read by the pause screen.
    std::shared_ptr<ObjectGroup> pauseSvg;
    std::map<std::string, IdBox> pauseSvgData;
    /// Id of the world being played; its art names end in it.
    std::string worldId;
    LevelScreens screens;
    /// What the level's enemies reach of this screen; they receive it as their world.
    std::unique_ptr<PlayWorld> enemyWorld;

    /// world: a new box over the living rooms on every call, also stored in limits; nothing without one.
    std::optional<TowerLimits> getTowerLimits();
    /// world: records one pulse for this beat's message.
    void addRoomSound(int typecount, double note);
    /// world: one money particle of a rentable room's rent, at a world point.
    void emitMoneyParticle(const Vec2& at);
    /// The world record being played.
    const World& world() const;

    /// The lose test, then the win test, then the members.
    void update() override;
    /// One beat: enemies, rooms, the root pulse queue, then the "monoMode" message.
    void sync() override;

    /// Contact reports of the physics world: each party that handles contacts is told of the other.
    void collisionStarted(const std::shared_ptr<void>& a, const std::shared_ptr<void>& b);
    void collisionEnded(const std::shared_ptr<void>& a, const std::shared_ptr<void>& b);

    /// Where a room of w x h near the corner (left, top) would go, and its parent; nothing when no room has
    /// a free side.
    std::optional<RoomPlacement> findPlacement(double left, double top, double w, double h) const;
    /// Joins room to the tower on parent: into rooms (taking a freed slot), as parent's child, with its body,
    /// on the placement board (and off it again at its death), then "roomAdded". The room stands where it was
    /// made. Returns the room.
    std::shared_ptr<Room> buildRoom(std::shared_ptr<Room> room, const std::shared_ptr<Room>& parent);

    /// The pause screen of the level's screens, or null.
    std::shared_ptr<SceneNode> makePauseScreen();

private:
    PlayState(std::shared_ptr<LevelRecord> waveData, LevelScreens screens);
    void setUp();
    void loadPauseArt();
    void setupBackground();
    void setupPhysics();
    void setupCamera();
    void setupParticles();
    void addRootRoom();
    void checkCustomDraft();
    bool loseTest();
    void winTest();
    void changeScreen(const LevelScreens::Factory& factory);
    void beatRootQueue();
    void sendBeatMessage();
    std::shared_ptr<PlayState> self();
};

} // namespace zm
