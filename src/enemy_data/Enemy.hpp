#pragma once

#include "core/Object.hpp"
#include "data/GameClasses.hpp"
#include "objects/ContactHandler.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

class EnemyWorld;
class HealthBar;
class PhysicsBody;

/// The base of every enemy: its box and body, the freeze counter in beats, and the hit rule that turns damage
/// into death. pos is the top-left corner. Families set their health, override kill and the hooks they need,
/// and call update() from their own update when they move.
class Enemy : public Object, public ContactHandler {
public:
    /// world: the play screen; it outlives the enemy. family: how the class reads the tuning table.
    Enemy(double x, double y, double w, double h, EnemyWorld& world, std::string settingName, TuningFamily family);

    /// Beats of freeze still to wait; frozen while above 0.
    int freeze = 0;
    double health = 0.0;
    /// Health at creation: the boss bar's full value.
    double fullHealth = 0.0;
    /// Tuning-key prefix ("gull_angry_"); every key of the family is settingName + property.
    std::string settingName;
    TuningFamily family;
    /// Only bosses have one; set to health / fullHealth on every hit.
    std::shared_ptr<HealthBar> healthbar;
    EnemyWorld* world;

    /// Sets health and the full health it is measured against.
    void setHealth(double value);
    /// The tuning value settingName + property with the family's fallback; 0 with a console line when the
    /// table has neither.
    double setting(std::string_view property) const;

    /// Makes the body at the box's centre, when the world has a physics world and the enemy has no body yet.
    /// Needs the owning pointer: called once the enemy is made and placed (the registry does it for every spawn).
    void makeBody();
    std::shared_ptr<PhysicsBody> body() const;

    /// The movement step, then, while alive, the body follows the box's centre.
    void update() override;
    /// Beat hook of families without a beat action: only counts a freeze down.
    void sync() override { syncFreeze(); }
    /// Counts one frozen beat down and answers false while frozen; true when the enemy may act this beat.
    bool syncFreeze();
    /// Without a damage type: damage lowers health, and at 0 or below the enemy dies by the player's hand.
    /// With "freeze": damage beats of freeze are added. Either way a boss bar is refreshed.
    virtual void hit(double damage, std::string_view damageType = {});
    bool isFrozen() const { return freeze > 0; }
    /// The highest world y the enemy keeps itself at while it lives, when the play camera should keep that sky in
    /// view (bosses that hover above the tower); nothing for the rest.
    virtual std::optional<double> skyTop() const { return std::nullopt; }

    /// Dies once: not alive at once, shows its death, stops existing when it is over. bulletKill: by the player.
    virtual void kill(bool bulletKill) = 0;
    void kill() override { kill(false); }
    /// The body began touching another body; other is null when that body's object has gone.
    void handleCollision(SceneNode* other) override { (void)other; }

    /// Where the current frame's picture is drawn: the sprite is trimmed, so its picture sits where it lies in
    /// the untrimmed frame stretched over the box, mirrored when flipped, then moved by shiftX pixels.
    ScreenBox pictureBox(double shiftX = 0.0) const;

protected:
    /// Draws the current frame stretched over pictureBox(shiftX) with the tint and flip; nothing without a frame.
    void drawPicture(double shiftX = 0.0);
    /// Adds a short-lived effect to the screen holder's effects layer, or to the play screen when there is none.
    void addEffect(std::shared_ptr<SceneNode> effect);
};

} // namespace zm
