#pragma once

#include "core/AnimationModel.hpp"
#include "core/Group.hpp"
#include "core/Tint.hpp"
#include "enemy_data/Enemy.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace zm {

class EnemyRegistry;
class quibSprite;

/// One class of the hovering shooters: everything in which clouds, flies, bees and saucers differ. The bosses
/// built on CloudEnemy pass their own.
struct CloudOptions {
    std::string_view className = "CloudEnemy";
    std::string_view settingName = "cloud_";
    TuningFamily family = TuningFamily::Cloud;
    std::string_view animation = "cloudAnimation";             ///< idle frame list, looping at 120 ms a frame
    std::string_view attackAnimation = "cloudAttackAnimation"; ///< played once at 41 ms a frame on each shot
    double shootTime = 0.369;                                  ///< seconds from the attack's start to the launch
    std::string_view shootEnemy = "LightningEnemy";            ///< projectile class (see makeProjectileNamed)
    Tint tint{};
    /// Box size in pixels; 50 × r_scale each when absent.
    std::optional<double> w;
    std::optional<double> h;
};

/// Every shooter class, by the names the level files use.
std::span<const CloudOptions> cloudClasses();
/// The options of that class, or null.
const CloudOptions* findCloudClass(std::string_view className);
/// Registers every shooter class.
void registerCloudEnemies(EnemyRegistry& registry);

/// A hovering shooter: floats beside the tower under a small gravity, gets an upward kick every dirChange beats
/// while below the tower's top, bounces off the ground and the rooms, and every shootRate + 1 unfrozen beats
/// throws a projectile at the root room. A frozen shooter stands still: no motion, no animation, no pending
/// launch advancing. Dies at once on a lethal hit, in a puff of cloud.
class CloudEnemy : public Enemy {
public:
    using Frames = AnimationModel<std::shared_ptr<quibSprite>>;

    /// x and y are ignored. Placement is virtual, so construction does not place: make shooters with create().
    CloudEnemy(double x, double y, EnemyWorld& world, const CloudOptions& options = {});

    /// Makes a shooter of class T (CloudEnemy or a subclass) with args, places it with its own initialPosition()
    /// and gives it its body.
    template <class T, class... Args> static std::shared_ptr<T> create(Args&&... args) {
        auto shooter = std::make_shared<T>(std::forward<Args>(args)...);
        shooter->initialPosition();
        shooter->makeBody();
        return shooter;
    }

    double shootTime;
    std::string_view shootEnemy;
    Frames idleAnimation;
    /// Its end puts idleAnimation back as the current one.
    Frames shootAnimation;
    /// idleAnimation or shootAnimation.
    Frames* currentAnimation;
    /// Unfrozen beats counted since creation.
    int moveCount = 0;
    /// The upward kick comes when moveCount is a multiple of it: an even number from 4 to 16, drawn at creation.
    int dirChange;
    /// Beats between shots, and the fire counter that counts them down.
    int shootRate;
    int shootCount;
    /// Pending launches; they advance only in this shooter's unfrozen updates.
    std::shared_ptr<Group> timeWaits = std::make_shared<Group>();

    /// Beside the tower, at a random side, distance and height; flip 1 on the right. Bosses replace it.
    virtual void initialPosition();
    /// The kick and the fire counter, skipped while frozen.
    void sync() override;
    /// Frame, motion, pending launches, then the bounces off the ground and the rooms; nothing while frozen.
    void update() override;
    /// The current frame stretched over the box, mirrored when flipped; only while alive.
    void draw() override;
    /// A cloud puff and "cloud_kill"; the shooter is gone at once, and a pending launch never happens.
    void kill(bool bulletKill) override;
    using Enemy::kill;

protected:
    /// Restarts the attack animation, makes it current and queues the launch shootTime seconds later.
    virtual void fire();
    /// Throws one projectile of class shootEnemy from the top-left corner at the root room.
    void launch();
    /// The current frame becomes the sprite; bosses drawn from SVG art take theirs here instead.
    virtual void takeFrame();
    /// Bounces off the ground and off every living room the box strictly overlaps.
    void bounce();
    /// The cloud puff of a death, at the box's centre in the effects layer.
    void puff();
};

/// The bounce of a shooter off b (the ground or a room): its vertical velocity is negated and it is put to
/// stand on b, its bottom on b's top.
void cloudBounce(const Object& b, Object& cloud);

} // namespace zm
