/*
 * Walks enemies in from beside the tower and has them damage its rooms. The work is split between
 * two calls: update steers, moves and records the room being attacked, while sync counts down and
 * damages that recorded room. A plain walker holds still against the first room it touched until
 * that room dies, then chases again. The alien reuses the walking but stops at a distance,
 * choosing its target after each step and shooting it from sync.
 */
#include "enemy_data/KidEnemy.hpp"

#include "core/Group.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "data/ParticlePreset.hpp"
#include "enemy_data/EnemyFrames.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zm {

namespace {

constexpr Tint kWhite{};
using K = WalkerKind;

constexpr std::array<KidOptions, 9> kClasses{{
    {"KidEnemy", "child_", "childRunAnimation", "childHitAnimation", kWhite, 40, K::Child},
    {"KidAngryEnemy", "child_angry_", "childAngryRunAnimation", "childAngryHitAnimation", kWhite, 40, K::Child},
    {"SwimmerEnemy", "swimmer_", "swimmerRunAnimation", "swimmerHitAnimation", kWhite, 40, K::Child},
    {"MechanicEnemy", "mechanic_", "mechanicRunAnimation", "mechanicHitAnimation", {200, 200, 255, 255}, 41, K::Child},
    {"MechanicAngryEnemy",
     "mechanic_angry_",
     "mechanicRunAnimation",
     "mechanicHitAnimation",
     {255, 150, 150, 255},
     41,
     K::Child},
    {"MechanicZombieEnemy",
     "mechanic_zombie",
     "mechanicRunAnimation",
     "mechanicHitAnimation",
     {150, 255, 150, 255},
     41,
     K::Child},
    {"YetiEnemy", "yeti_", "yetiRunAnimation", "yetiHitAnimation", kWhite, 40, K::Yeti},
    {"YetiAngryEnemy", "yeti_angry_", "yetiRunAnimation", "yetiHitAnimation", {255, 100, 100, 255}, 40, K::Yeti},
    {"AlienEnemy", "alien_", "alienRunAnimation", "alienHitAnimation", kWhite, 40, K::Alien},
}};

/// Seconds over which a new walker fades in.
constexpr double kFadeIn = 1.5;
/// Where the picture of a clinging walker hangs on its room, design units: right when facing right, left when
/// facing left.
constexpr double kHangOffset = 12.0;
constexpr double kHangOffsetFlip = 18.0;

double side() {
    return std::floor(KidEnemy::kSide * rt().screen.r_scale / 2.0);
}

const Object* objectOf(const std::shared_ptr<SceneNode>& node) {
    return node ? node->asObject() : nullptr;
}

/// The node while it lives, else null.
std::shared_ptr<SceneNode> living(const std::weak_ptr<SceneNode>& weak) {
    // Locking once and returning that pointer keeps the node in memory while the caller uses it.
    std::shared_ptr<SceneNode> node = weak.lock();
    return node && node->alive ? node : nullptr;
}

} // namespace

std::span<const KidOptions> kidClasses() {
    return kClasses;
}

const KidOptions* findKidClass(std::string_view className) {
    return findFamilyClass(kidClasses(), className);
}

void registerKidEnemies(EnemyRegistry& registry) {
    registry.addFamily(kidClasses(),
                       [](const KidOptions& o, double x, double y, EnemyWorld& world) -> std::shared_ptr<Enemy> {
                           if (o.kind == WalkerKind::Alien) {
                               return std::make_shared<AlienEnemy>(x, y, world, o);
                           }
                           return std::make_shared<KidEnemy>(x, y, world, o);
                       });
}

KidEnemy::KidEnemy(double x, double y, EnemyWorld& world, const KidOptions& options)
    : Enemy(x, y, side(), side(), world, std::string(options.settingName), TuningFamily::Kid), options(options),
      runAnimation_(enemyFrames(options.runAnimation), {.rate = options.rate}),
      hitAnimation_(enemyFrames(options.hitAnimation), {.rate = options.rate}) {
    const double half = rt().screen.r_scale / 2.0;
    sheet = findSheet("enemies");
    drawType = DrawType::Stretched;
    setHealth(setting("health"));
    hitRate = setting("hit_rate");
    // The first hit needs a full countdown, counted from creation rather than from reaching a
    // room.
    nextHit = hitRate;
    hit_power = setting("hit_power");
    y_speed = 1200.0 * half;
    x_speed = setting("run_rate") * half;
    // A constant downward pull. beginFrame clears only the x part each frame, so this one lasts
    // for the walker's life.
    acceleration.y = y_speed;
    if (!runAnimation_.frames.empty()) {
        sprite = runAnimation_.frames.front(); // a death before the first update still has a frame to spin
    }
    *tint = options.tint;
    tint->a = 0.0;
    rt().tweener->addTween(tint, {{&tint->a, 255.0}}, {.time = kFadeIn});
    placeBesideTower();
}

void KidEnemy::placeBesideTower() {
    const TowerLimits box = world->spawnLimits();
    const double distance = randomWhole(100, 200) * rt().screen.r_scale;
    // With r_scale 2 and a draw of 150 the distance is 300, so a box from 400 to 700 gives a start
    // at x = 100 or x = 1000.
    const double x = rt().random01() < 0.5 ? box.minX - distance : box.maxX + distance;
    setPosition(x, 0.0);
    last = pos;
}

AnimationModel<std::shared_ptr<quibSprite>>& KidEnemy::currentAnimation() {
    return hitShown_ ? hitAnimation_ : runAnimation_;
}

void KidEnemy::showRun() {
    hitShown_ = false;
}

void KidEnemy::showHit() {
    hitShown_ = true;
}

void KidEnemy::beginFrame() {
    sprite = currentAnimation().getSprite();
    // Steering must be chosen anew each frame; without this a walker in the air would keep its
    // last push.
    acceleration.x = 0.0;
}

void KidEnemy::update() {
    if (isFrozen()) {
        return;
    }
    beginFrame();
    // Cleared on every unfrozen frame, so sync can only damage a room that this update has
    // confirmed.
    hittingRoom.reset();
    if (clingToTouchedRoom()) {
        return; // holds still, and keeps its touch record, until the room dies
    }
    chaseTower();
    moveAndLand();
    separateFromRooms();
}

bool KidEnemy::clingToTouchedRoom() {
    if (touchedRooms_.empty()) {
        return false;
    }
    // Only the first recorded room is considered. Once it is dead the walker moves on, and
    // moveAndLand empties the record even if another touched room still lives.
    const std::shared_ptr<SceneNode> room = living(touchedRooms_.front());
    if (!room) {
        return false;
    }
    hittingRoom = room;
    showHit();
    // A room on the left turns the picture left; any other contact, such as standing on top, faces
    // right.
    flip = touching.left ? 1 : 0;
    return true;
}

void KidEnemy::chaseTower() {
    // A yeti heads for the root room even while in the air, and does not choose a nearest room or
    // jump.
    if (options.kind == WalkerKind::Yeti) {
        showRun();
        runToward(world->rootRoom().center().x);
        return;
    }
    if (!touching.down) {
        return; // no steering in the air
    }
    showRun();
    const Object* room = objectOf(keepOrChooseNearestRoom());
    if (!room) {
        return;
    }
    const Vec2 to = room->center().sub(center());
    // Close to the room the walker leaps, with the offset setting the push: a room 50 right and 40
    // above adds 40 to x and -256 to y. The touching.down test above keeps this from being added
    // again in mid-air.
    if (to.length() < kJumpDistance) {
        velocity.x += to.x * 0.8;
        velocity.y += to.y * 6.4;
    } else {
        runToward(room->center().x);
    }
}

std::shared_ptr<SceneNode> KidEnemy::keepOrChooseNearestRoom() {
    // A chosen room is kept until it dies, even if another becomes nearer, so the walker does not
    // waver between two.
    std::shared_ptr<SceneNode> room = living(nearestRoom);
    if (!room) {
        room = nearestLivingRoom();
        nearestRoom = room;
    }
    return room;
}

std::shared_ptr<SceneNode> KidEnemy::nearestLivingRoom() const {
    return world->nearestLivingRoom(center());
}

void KidEnemy::runToward(double x) {
    const double own = center().x;
    // When the centre is exactly at x neither branch runs: the acceleration stays at zero and the
    // facing is unchanged.
    if (x < own) {
        flip = 1;
        acceleration.x = -x_speed;
    } else if (x > own) {
        flip = 0;
        acceleration.x = x_speed;
    }
}

void KidEnemy::moveAndLand() {
    touchedRooms_.clear(); // the movement step empties the touch record
    Enemy::update();
    const double ground = world->groundLine();
    if (pos.y + h >= ground) {
        velocity.y = 0.0;
        // Set by hand because the ground is a line and not an object that separation could report;
        // chaseTower needs it before it will steer.
        touching.down = true;
        // Rests one pixel above the line: with ground 500 and h 40 the corner is at 459 and the
        // feet at 499.
        pos.y = ground - h - 1.0;
    }
}

void KidEnemy::separateFromRooms() {
    // The rooms in list order, as a walk of the whole list meets them; only those near the walker can touch it,
    // and once a separation moves it the rooms near its new place are asked for again.
    const std::vector<std::shared_ptr<SceneNode>>& rooms = world->rooms().members;
    nearRooms_.clear();
    world->roomsNear(*this, nearRooms_);
    std::size_t k = 0;
    while (k < nearRooms_.size()) {
        const std::size_t i = nearRooms_[k++];
        Object* room = i < rooms.size() && rooms[i] ? rooms[i]->asObject() : nullptr;
        if (!room || !room->alive || !doesRectangleTouch(*room)) {
            continue;
        }
        const std::size_t met = touching.other.size();
        const Vec2 before = pos;
        Object::separate(*this, *room);
        // A longer touch list means the separation counted as a contact; rooms that merely
        // overlapped are not recorded for clinging.
        if (touching.other.size() > met) {
            touchedRooms_.push_back(rooms[i]);
        }
        if (pos.x != before.x || pos.y != before.y) {
            nearRooms_.clear();
            world->roomsNear(*this, nearRooms_);
            // Drops rooms up to and including this one, so none is handled twice and the walk
            // always ends. If room 5 moved the walker and the new list is 1, 5, 7, 9, then 7 and 9
            // remain. This relies on roomsNear giving ascending indexes.
            const auto later = std::upper_bound(nearRooms_.begin(), nearRooms_.end(), i);
            nearRooms_.erase(nearRooms_.begin(), later);
            k = 0;
        }
    }
}

void KidEnemy::sync() {
    // syncFreeze stands first so that it runs on each call, even for a dead walker.
    if (!syncFreeze() || !alive) {
        return;
    }
    // With hitRate 3 the count goes 2, 1, 0 and the hit falls on the third call. It also runs
    // while walking and restarts when no room is held, so a walker may strike soon after it
    // arrives.
    nextHit -= 1.0;
    if (nextHit > 0.0) {
        return;
    }
    nextHit = hitRate;
    const std::shared_ptr<SceneNode> room = living(hittingRoom);
    if (!room) {
        return;
    }
    world->hitRoom(*room, hit_power);
    sendFlag(pdmsg::kid_hit_building);
    addEffect(std::make_shared<ParticleHandler>(pos.x, pos.y, particlePresetFileName("feathers_start"), "smash.png",
                                                ParticleOptions{.lifetime = 0.1, .cooldown = 2.0, .preroll = 0.25}));
}

void KidEnemy::draw() {
    if (!alive) {
        return;
    }
    drawPicture(hangShift());
}

double KidEnemy::hangShift() const {
    // An alien zaps from where it stands: moved toward the room, its bolt would leave from behind its back.
    if (!hitShown_ || options.kind == WalkerKind::Alien) {
        return 0.0;
    }
    const double r = rt().screen.r_scale;
    // At r_scale 2 the picture moves 24 pixels right or 36 left; pos and collisions are
    // unaffected.
    return flip == 0 ? kHangOffset * r : -kHangOffsetFlip * r;
}

void KidEnemy::kill(bool bulletKill) {
    (void)bulletKill; // a walker dies the same way however it is killed
    if (!alive) {
        return;
    }
    alive = false;
    // Gone at once, unlike the fliers, so the DeathSpin effect has to carry the picture from here.
    exists = false;
    killb2d = true;
    const Vec2 c = center();
    addEffect(std::make_shared<DeathSpin>(c.x, c.y, sprite, *tint, sheet, flip));
    sendFlag(pdmsg::kid_kill);
}

// The base constructor runs first and has already read hitRate from the settings when these two
// copy it.
AlienEnemy::AlienEnemy(double x, double y, EnemyWorld& world, const KidOptions& options)
    : KidEnemy(x, y, world, options), shotRate(hitRate), shotCount(hitRate) {}

void AlienEnemy::update() {
    if (isFrozen()) {
        return;
    }
    beginFrame();
    // In Shoot mode the movement step is skipped altogether, so the alien stands still while it
    // fires.
    if (aiMode == AiMode::TowardsBuilding) {
        if (touching.down) {
            showRun();
            if (const Object* room = objectOf(keepOrChooseNearestRoom())) {
                runToward(room->center().x);
            }
        }
        moveAndLand();
    }
    // Chosen after moving, so the range test uses the new position. The target is the nearest room
    // afresh each frame, while the walking above follows the room it kept.
    chooseTarget();
}

void AlienEnemy::chooseTarget() {
    const std::shared_ptr<SceneNode> room = nearestLivingRoom();
    target = room;
    const Object* o = objectOf(room);
    if (o && o->center().distance(center()) < kShootDistance * rt().screen.r_scale) {
        aiMode = AiMode::Shoot;
        showHit();
    } else {
        aiMode = AiMode::TowardsBuilding;
    }
}

void AlienEnemy::sync() {
    // The countdown runs only in Shoot mode; walking between targets pauses it without resetting
    // it.
    if (!syncFreeze() || !alive || aiMode != AiMode::Shoot) {
        return;
    }
    const std::shared_ptr<SceneNode> room = living(target);
    const Object* o = objectOf(room);
    if (!o) {
        return;
    }
    shotCount -= 1.0;
    // Zero still waits, so a shotRate of 3 counts 2, 1, 0, -1 and fires on the fourth call, one
    // later than a walker's hit with the same rate.
    if (shotCount >= 0.0) {
        return;
    }
    shotCount = shotRate;
    addEffect(std::make_shared<AlienLightning>(*this, *o));
    world->hitRoom(*room, hit_power);
    sendFlag(pdmsg::alien_shoot);
}

void AlienEnemy::handleCollision(SceneNode* other) {
    if (!other || !alive || !world->isRoom(*other)) {
        return;
    }
    if (Object* room = other->asObject()) {
        // Pushes the alien out without adding to touchedRooms_, so it does not cling as other
        // walkers do.
        Object::separate(*this, *room);
    }
}

} // namespace zm
