#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"
#include "core/Tint.hpp"
#include "objects/ContactHandler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zm {

class HealthBar;
class PlayState;

/// How a room is made: previews on buttons and the finger copy have no health bar.
struct RoomOptions {
    bool noHealth = false;
};

/// The base of every room of the tower: a square of 60 r_scale, its health and health bar, its children (the
/// rooms built onto it), its note and instrument number, the beat pulse that it passes on to its children two
/// beats later, and the kill that takes its whole subtree down with it.
class Room : public Object, public ContactHandler {
public:
    /// Side of a room in design units; times r_scale in pixels.
    static constexpr double kSide = 60.0;
    /// Beats from a room's pulse to its children's.
    static constexpr int kPulseDelay = 2;
    /// Seconds added to the death delay per generation below the killed room.
    static constexpr double kCascadeDelay = 0.2;
    /// The fall after the explosion: pixels down (not scaled) and seconds.
    static constexpr double kFallDistance = 200.0;
    static constexpr double kFallTime = 1.3;
    /// The tint of every room type's button.
    static constexpr Tint kButtonColor{255.0, 255.0, 255.0, 255.0};

    /// A room with its top-left corner at (x, y). world is the play screen, null for button previews; it
    /// must outlive the room.
    Room(double x, double y, PlayState* world, RoomOptions options = {});
    ~Room() override;

    PlayState* world;
    /// The class name the level files use; placement builds rooms of a type by it.
    std::string rtype = "Room";
    /// The tuning-key prefix ("room_rentable_").
    std::string settingName;
    double health = 12.0;
    double maxHealth = 12.0;
    /// The pitch the patch gives this room, in [0, 1), drawn once.
    double note;
    /// The instrument number sent with the note.
    int typecount = 1;
    /// The rooms built onto this one, in the order they were built.
    std::shared_ptr<Group> children = std::make_shared<Group>();
    double healthSize;
    /// Along the bottom edge; null when made with noHealth.
    std::shared_ptr<HealthBar> healthDisplay;
    /// The pending pulse of the children; at most one.
    std::shared_ptr<Group> pulseWaits = std::make_shared<Group>();
    /// True from a pulse with living children until that pulse has been passed on.
    bool waitingToFinish = false;
    /// Set by placement: the room this one was built onto, the call made on its death, and the line to its
    /// parent.
    std::weak_ptr<Room> parent;
    std::function<void(Room&)> killCallback;
    std::shared_ptr<SceneNode> greeble;

    /// Appends child to children.
    void addChild(const std::shared_ptr<Room>& child);
    /// A static body over the room that names it in reports, when the play screen has a physics world.
    void addBox2d();
    /// Rooms take hits; the other party of a contact acts.
    void handleCollision(SceneNode* other) override;

    /// The beat: counts the pending pulse wait down, alive or not.
    void sync() override;
    /// Plays the note, shows a pulse marker and, when a child lives, passes the pulse to the living children
    /// two beats later.
    virtual void pulse();
    /// Records (typecount, note) for this beat's message.
    void playSound(double note, int typecount);

    void update() override;
    /// While the room exists: its art, then the health bar while it is alive.
    void draw() override;
    void setPosition(double x, double y) override;
    /// Places the room with its centre at (x, y).
    void setCenter(double x, double y);
    /// Only on a room with a health bar: the health and, when given, the full health; the bar shows it.
    void setHealth(double health, std::optional<double> maxHealth = std::nullopt);
    /// Scales the art and the box (button previews).
    virtual void setScale(double s);
    void setColor(double r, double g, double b, double a = 255.0) override;
    void setScrollFactor(std::shared_ptr<Vec2> v) override;
    void setScrollFactor(double x, double y);
    /// Health minus amount; at 0 or less the room dies.
    virtual void hit(double amount = 1.0);
    /// kill(0).
    void kill() override;
    /// Kills this room and every living room built onto it, each generation deathWait + 0.2 s later than the
    /// one above: the messages, shake and counts at once, the explosion and fall after the delay. A room that
    /// is no longer alive ignores it.
    virtual void kill(double deathWait);

protected:
    /// Id of the world whose art the room shows.
    std::string worldId() const;

private:
    void passPulseToChildren();
    void explodeAndFall();
};

} // namespace zm
