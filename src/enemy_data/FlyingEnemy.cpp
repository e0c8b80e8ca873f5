/*
 * Flies a square beside the tower and sends timed shots at rooms. Each living update checks that
 * the last room shot at still stands, moves the flier, runs the base update and then counts toward
 * the next shot. A shot fixes its goal when it is built, slides there by tween and deals its
 * damage from its own update. Both classes learn that a tween has ended by polling a TweenEnd
 * flag, so the world changes in their updates and not inside the tweener.
 */
#include "enemy_data/FlyingEnemy.hpp"

#include "core/Group.hpp"
#include "core/ParticleSystems.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

namespace {

constexpr Tint kRed{255.0, 0.0, 0.0, 255.0};
constexpr Tint kBlack{0.0, 0.0, 0.0, 255.0};
constexpr Tint kDarkRed{120.0, 0.0, 0.0, 255.0};
constexpr int kBurstCount = 8;

/// A plain square of the tiles atlas's white frame, tinted.
void paintSquare(Object& square, const Tint& colour) {
    square.sheet = findSheet("tiles");
    square.sprite = findSprite("tiles", "white.png");
    square.drawType = DrawType::Stretched;
    *square.tint = colour;
}

/// One step of at most `step` from value toward goal, landing on it rather than passing it.
double stepToward(double value, double goal, double step) {
    // With a step of 2, going from 100 to 97 gives 98 and then exactly 97, because the second
    // difference of -1 is inside the clamp.
    return value + std::clamp(goal - value, -step, step);
}

} // namespace

void registerFlyingEnemy(EnemyRegistry& registry) {
    registry.add("FlyingEnemy", {.make = [](double x, double y, EnemyWorld& world) -> std::shared_ptr<Enemy> {
                                     return std::make_shared<FlyingEnemy>(x, y, world);
                                 },
                                 .preload = nullptr});
}

FlyingEnemyShot::FlyingEnemyShot(double x, double y, const std::shared_ptr<SceneNode>& room, EnemyWorld& world)
    : Object(x - kSide / 2.0, y - kSide / 2.0, kSide, kSide), room_(room), world_(&world) {
    paintSquare(*this, kBlack);
    moves = false;
    if (const Object* target = room ? room->asObject() : nullptr) {
        const Vec2 c = target->center();
        // The tween moves pos, the top-left corner, so the goal is the centre less half a side: a
        // centre at (100, 60) gives (97.5, 57.5).
        goal_ = {c.x - kSide / 2.0, c.y - kSide / 2.0};
    } else {
        // Without a room the tween runs to the shot's own place; it still arrives and ends, but
        // hits nothing.
        goal_ = pos;
    }
}

void FlyingEnemyShot::launch() {
    // The tween holds only the shot and the arrival flag: the hit itself waits for the level's own update.
    rt().tweener->addTween(shared_from_this(), {{&pos.x, goal_.x}, {&pos.y, goal_.y}},
                           {.time = kFlightTime, .func = "easeNone", .onComplete = arrived_.signal()});
}

void FlyingEnemyShot::update() {
    if (!arrived_.happened()) {
        return;
    }
    // The room may die during the flight; the shot then vanishes without dealing damage.
    if (const auto room = room_.lock(); room && room->alive) {
        world_->hitRoom(*room, kDamage);
    }
    alive = false;
    exists = false;
}

FlyingEnemy::FlyingEnemy(double x, double y, EnemyWorld& world)
    : Enemy(x, y, kSide, kSide, world, "flying_", TuningFamily::Gull), shootInterval(rt().randomRange(0.25, 0.75)) {
    paintSquare(*this, kRed);
    moves = false; // it moves itself, by whole steps per frame
    setHealth(kHealth);
}

void FlyingEnemy::update() {
    if (!alive) {
        dying();
        exists = !deathEnd_.happened();
        return;
    }
    // Before the first shot target_ is empty too, so hasShot_ is what separates "no target yet"
    // from "target gone". This test stands before the freeze test, so a frozen flier also dies
    // with its room.
    if (hasShot_) {
        if (const auto room = target_.lock(); !room || !room->alive) {
            kill(false);
            return;
        }
    }
    if (isFrozen()) {
        return;
    }
    patrol();
    Enemy::update();
    shootTimer += rt().quibG->elapsed;
    if (shootTimer >= shootInterval) {
        // The timer restarts from zero even when shoot finds no room, so the next try comes a full
        // interval later.
        shootTimer = 0.0;
        shoot();
    }
}

void FlyingEnemy::patrol() {
    const TowerLimits box = world->spawnLimits();
    pos.y += kClimb * climbDirection;
    if (pos.y <= box.minY) {
        pos.y = box.minY;
        climbDirection = 1.0;
    } else if (pos.y + h >= box.maxY) {
        // In a box shorter than the flier the top edge wins: with minY 0, maxY 6 and h 10 the
        // corner goes to 0, not -4.
        pos.y = std::max(box.maxY - h, box.minY);
        climbDirection = -1.0;
    }
    pos.x = stepToward(pos.x, box.minX - kStandOff, kDrift);
}

std::shared_ptr<SceneNode> FlyingEnemy::nearestRoomInRange() const {
    const Vec2 c = center();
    std::shared_ptr<SceneNode> nearest;
    double best = kRange * kRange;
    for (const auto& node : world->rooms().members) {
        const Object* room = node ? node->asObject() : nullptr;
        if (!room || !room->alive) {
            continue;
        }
        const double d = c.distanceSq(room->center());
        // The search starts from the squared range, so a room exactly 250 pixels away still
        // counts. On equal distances the later room in the list wins.
        if (d <= best) {
            best = d;
            nearest = node;
        }
    }
    return nearest;
}

void FlyingEnemy::shoot() {
    const std::shared_ptr<SceneNode> room = nearestRoomInRange();
    if (!room) {
        return;
    }
    target_ = room;
    hasShot_ = true;
    const Vec2 c = center();
    world->enemyBullets().addRecycle(std::make_shared<FlyingEnemyShot>(c.x, c.y, room, *world))->launch();
}

void FlyingEnemy::hit(double damage, std::string_view damageType) {
    // A named damage type reaches the base with its own damage; only untyped hits are cut to 1
    // below.
    if (!damageType.empty()) {
        Enemy::hit(damage, damageType);
        return;
    }
    if (alive && rt().particles) {
        const Vec2 c = center();
        rt().particles->addSystem(findSprite("tiles", "circle.png"), c.x, c.y,
                                  {.tint = kDarkRed, .count = kBurstCount, .size = 0.5});
    }
    Enemy::hit(1.0);
}

void FlyingEnemy::kill(bool /*bulletKill*/) {
    if (!alive) {
        return;
    }
    // Cleared before the tween starts, so a second kill returns early and cannot restart the fade.
    alive = false;
    if (b2d) {
        killb2d = true;
    }
    deathCentre_ = center();
    fade_ = std::make_shared<Fade>();
    rt().tweener->addTween(fade_, {{&fade_->growth, kDeathGrowth}, {&fade_->alpha, 0.0}},
                           {.time = kDeathTime, .onComplete = deathEnd_.signal()});
}

void FlyingEnemy::dying() {
    if (!fade_) {
        return;
    }
    // Size and corner are worked out afresh from kSide and the stored centre, so no error builds
    // up: at growth 5 the square is 50 wide and its corner lies 25 left of and above the centre.
    w = h = kSide * fade_->growth;
    pos = {deathCentre_.x - w / 2.0, deathCentre_.y - h / 2.0};
    tint->a = fade_->alpha;
}

void FlyingEnemy::draw() {
    Object::draw();
}

} // namespace zm
