#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"
#include "core/Tint.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/TypeButton.hpp"
#include "states/LevelScreens.hpp"
#include "states/TowerLimits.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zm {

class DragArea;
class MoneyController;
class PauseState;
class PlayWorld;
class PlayerLine;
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

/// One side of a room as a candidate for a new room: the slot's corner along that side and the side's point
/// nearest to the new room's centre.
struct EdgePosition {
    enum class Side { north, east, south, west };
    Side side = Side::north;
    Vec2 corner;  ///< the slot's top-left, slid along the side as far as it still touches the room
    Vec2 nearest; ///< the point of the side nearest to the piece's centre
    std::shared_ptr<Room> parent;
};

/// Orders edge candidates, nearest first.
using EdgeOrder = std::function<bool(const EdgePosition&, const EdgePosition&)>;

/// The screen on which one level is played. It owns everything of the level and is the `world` that every
/// room, enemy and shot receives and reaches the level through (the members marked "world" below). Made with
/// create(); the caller makes it the current screen.
class PlayState : public Group, public TypeSelector {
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
    std::shared_ptr<Group> buttons;                   ///< the room-type buttons, in room-type order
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

    // Candidate searches for a free slot beside the rooms; the game's placement goes through findPlacement.

    /// Above and below each room that overlaps piece across, at the piece's x; left and right of each room that
    /// overlaps it up and down, at its y; each with that room as parent, nearest slot centre first.
    std::vector<RoomPlacement> possiblePositions(const Object& piece) const;
    /// The four sides of every living room of roomList, by getSortFunction for the piece's centre.
    std::vector<EdgePosition> collectEdgePositions(const Group& roomList, const Object& piece) const;
    /// Nearest side point first (squared distance from centre). Equal distances compare the points again after
    /// nudging each one unit toward the middle of its side, or, with the runtime's edgeTieBreakByCorner, compare
    /// the slot corners' distances from the centre.
    static EdgeOrder getSortFunction(const Vec2& centre);

    /// The pause screen of the level's screens, or null.
    std::shared_ptr<PauseState> makePauseScreen();

    // Placing rooms by dragging from the room-type buttons (newType is the held type's preview).

    /// Where the held type would go: a plain room, never in rooms; made on the first move of the first drag and
    /// kept, hidden by a clear tint.
    std::shared_ptr<Room> ghostBlock;
    /// A copy of the held type under the finger, from the first move of a drag to the finger's release.
    std::shared_ptr<Room> fingerBlock;
    /// From the parent's centre to the ghost's, while dragging.
    std::shared_ptr<PlayerLine> line;
    /// The room the last placement query would hang the new room from.
    std::shared_ptr<Room> commitParent;
    /// False when any finger goes down, true after any move with a type held: a release commits only then.
    bool commitReady = false;
    /// Fingers that went down in the bottom band, where the buttons are: they never pan.
    std::map<int, bool> nopan;
    /// Told after the player's achievements of each placed room and of the tower's new height (design units).
    std::function<void()> onRoomPlaced;
    std::function<void(double height)> onTowerHeight;

    /// The room cost of a held or offered type: its tuning value <settingName>cost.
    static double roomCost(const Room& type);
    /// One TypeButton per offered room (true in rooms), in room-type order, centred in equal columns along
    /// the bottom, each with its price label; offered rooms not yet unlocked are unlocked.
    void loadRoomButtons(const std::map<std::string, bool, std::less<>>& offered);
    /// Every frame after the members: price labels and button covers by affordability, and the ghost green
    /// or red by the held type's cost.
    void updatePriceDisplays();
    /// Any finger going down: no commit until a move; fingers in the bottom band never pan.
    bool dragStart(double x, double y, int id);
    /// A move with a type held (window pixels): queries the board where the finger copy stood, shows the ghost
    /// there and the line to its parent, then moves the finger copy under the finger.
    void blockAudit(double x, double y, int id);
    /// The line from the parent's centre to the ghost's.
    void addLine();
    /// A finger's release: the finger copy and the line go, the ghost is hidden.
    void clearHelpers();
    /// A release with a type held: after a move onto a living parent, builds the held type at the ghost when the
    /// money suffices; either way the hold ends, the waves start and the camera fits the tower. Otherwise
    /// nothing happens and the type stays held.
    void blockCommit();
    /// A release while no type is held: nothing happens (the view was being panned).
    void fingerRelease() {}
    /// Shows "interface/help_arrow<ipad>.svg" beside the first room-type button, gone once the tower has two
    /// rooms. Nothing without buttons or without the art.
    void addTutorialArrow();
    /// The arrow while it shows.
    std::shared_ptr<Object> tutorialArrow;
    /// A fading line from room's centre to its parent's, kept as the room's greeble.
    void greeble(Room& room, const Room& parent);

    // The play camera.

    /// Fits the main camera to the tower's living rooms with margin (design units) around them and the
    /// interface band above and below, centred across, the tower's bottom just above the button row, and its
    /// top never under the top bar; tweened over a second. Nothing without a living room.
    void fixCameraPosition(double margin = kFitMargin);
    /// The bottom of what hangs from the top of the screen over the play area: the top bar, and a boss's bar.
    double topOfPlayArea() const;
    /// A hovering boss arrived this frame: the camera fits again once the frame's members have run, taking in
    /// the sky it holds.
    bool skyToFit = false;
    /// A move while no type is held: finger 0, when it went down above the bottom band, drags the view; the
    /// view never shows below the ground plane.
    void panModeHandler(const DragArea& area, double x, double y, int id);

    /// Fit margin and the interface band of the camera, in design units.
    static constexpr double kFitMargin = 80.0;
    static constexpr double kInterfaceBand = 100.0;

private:
    PlayState(std::shared_ptr<LevelRecord> waveData, LevelScreens screens);
    void setUp();
    void loadPauseArt();
    void setupBackground();
    void setupPhysics();
    void setupCamera();
    /// Where fixCameraPosition moves the camera; nothing without a living room.
    struct CameraView {
        Vec2 scroll;
        double zoom = 1.0;
    };
    std::optional<CameraView> towerFit(double margin);
    /// Deepens the ground plane, when needed, so that it covers the bottom of view.
    void groundUnder(const CameraView& view);
    /// The start view, unless it cuts off the hotel's top: then the fit of the hotel, at once.
    void showWholeHotelAtStart();
    void setupParticles();
    void addRootRoom();
    void addDragArea();
    void addPriceLabel(TypeButton& button, const Tint& color);
    /// A room was placed: the achievements count it and the tower's height.
    void reportPlacement();
    void checkCustomDraft();
    bool loseTest();
    void winTest();
    void changeScreen(const LevelScreens::Factory& factory);
    void beatRootQueue();
    void sendBeatMessage();
    std::shared_ptr<PlayState> self();
};

} // namespace zm
