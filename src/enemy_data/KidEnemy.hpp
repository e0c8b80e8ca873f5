#pragma once

#include "core/AnimationModel.hpp"
#include "core/Tint.hpp"
#include "enemy_data/Enemy.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace zm {

class EnemyRegistry;
class quibSprite;

/// How a walker finds its way: children jump at the nearest room, yetis run at the root room and never jump,
/// aliens stop short of the nearest room and zap it.
enum class WalkerKind { Child, Yeti, Alien };

/// One class of the walker family: everything in which children, swimmers, mechanics, yetis and aliens differ.
struct KidOptions {
    std::string_view className = "KidEnemy";
    /// Tuning-key prefix; the zombie mechanic's has no trailing "_".
    std::string_view settingName = "child_";
    std::string_view runAnimation = "childRunAnimation";
    std::string_view hitAnimation = "childHitAnimation";
    Tint tint{};
    double rate = 40.0; ///< milliseconds per frame
    WalkerKind kind = WalkerKind::Child;
};

/// Every class of the family, by the names the level files use.
std::span<const KidOptions> kidClasses();
/// The options of that class, or null.
const KidOptions* findKidClass(std::string_view className);
/// Registers every class of the family.
void registerKidEnemies(EnemyRegistry& registry);

/// A walker: drops in beside the tower, falls to the ground and runs at it. A child or a yeti that touches a
/// living room clings to it and hits it once every hitRate beats until the room dies. Pushed out of rooms, never
/// through them; fades in over 1.5 s.
class KidEnemy : public Enemy {
public:
    /// Side of the square body in design units.
    static constexpr double kSide = 75.0;
    /// Centre distance in pixels, not scaled, below which a child jumps at its room instead of running.
    static constexpr double kJumpDistance = 100.0;

    /// x and y are ignored: the walker places itself beside the world's tower box, at height 0.
    KidEnemy(double x, double y, EnemyWorld& world, const KidOptions& options = {});

    const KidOptions& options;
    /// Beats per hitting cycle, and beats left in the current one.
    double hitRate = 0.0;
    double nextHit = 0.0;
    double hit_power = 0.0;
    /// Gravity and running acceleration, pixels per second squared.
    double y_speed = 0.0;
    double x_speed = 0.0;
    /// The living room clung to this frame; empty while not clinging.
    std::weak_ptr<SceneNode> hittingRoom;
    /// The room run toward, kept until it dies.
    std::weak_ptr<SceneNode> nearestRoom;

    void update() override;
    /// Every beat that is not frozen counts the hitting cycle down; its end hits the room clung to.
    void sync() override;
    void draw() override;
    /// Gone at once: a death spin of the last frame takes its place.
    void kill(bool bulletKill) override;
    using Enemy::kill;

    /// True while the hit animation shows (clinging, or an alien zapping).
    bool showsHitAnimation() const { return hitShown_; }
    /// Pixels the picture is moved sideways while the hit animation shows, so that it hangs on the room: 12
    /// design units right when facing right, 18 left when facing left. Aliens, which hang on nothing, stay put.
    double hangShift() const;

protected:
    /// Takes the current frame and stops steering; the first step of every unfrozen frame.
    void beginFrame();
    /// The living room whose centre is nearest this walker's, the earlier one on a tie; null when none lives.
    std::shared_ptr<SceneNode> nearestLivingRoom() const;
    /// nearestRoom while it lives, else a fresh choice; null when no room lives.
    std::shared_ptr<SceneNode> keepOrChooseNearestRoom();
    /// Faces that x and accelerates toward it by x_speed; nothing when already there.
    void runToward(double x);
    /// The movement step, then landing on the ground line.
    void moveAndLand();
    void showRun();
    void showHit();

private:
    void placeBesideTower();
    /// The first room the last separation touched, when it lives: clings to it. True when clinging.
    bool clingToTouchedRoom();
    void chaseTower();
    void separateFromRooms();
    AnimationModel<std::shared_ptr<quibSprite>>& currentAnimation();

    AnimationModel<std::shared_ptr<quibSprite>> runAnimation_;
    AnimationModel<std::shared_ptr<quibSprite>> hitAnimation_;
    bool hitShown_ = false;
    /// Rooms met by the last separation, in order; held weakly, as a room may be gone by the time they are read.
    std::vector<std::weak_ptr<SceneNode>> touchedRooms_;
    /// The list indices of the rooms near the walker, kept to spare an allocation every frame.
    std::vector<std::size_t> nearRooms_;
};

/// An alien: walks toward the nearest room, stops within 120 × r_scale of any room's centre and zaps that room
/// from where it stands once every shotRate + 1 beats.
class AlienEnemy : public KidEnemy {
public:
    /// Centre distance in design units below which the alien stops and zaps.
    static constexpr double kShootDistance = 120.0;

    enum class AiMode { TowardsBuilding, Shoot };

    AlienEnemy(double x, double y, EnemyWorld& world, const KidOptions& options = *findKidClass("AlienEnemy"));

    AiMode aiMode = AiMode::TowardsBuilding;
    double shotRate = 0.0;
    /// Beats left until the next zap; kept while the alien walks between rooms.
    double shotCount = 0.0;
    /// The room zapped, chosen anew every frame.
    std::weak_ptr<SceneNode> target;

    void update() override;
    void sync() override;
    /// Touching a room pushes the alien out of it; aliens are not separated from rooms otherwise.
    void handleCollision(SceneNode* other) override;

private:
    void chooseTarget();
};

} // namespace zm
