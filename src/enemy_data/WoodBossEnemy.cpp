/*
 * Drives a boss that rams the tower from the left, backs away and rams again. The current
 * behaviour is a member function pointer: update moves the boss, separates it from the rooms and
 * then calls that state, which reads the touches or the position that result. run changes state,
 * acceleration and message together. After kill the boss keeps updating until the end flag of its
 * fade is raised, and only then stops existing.
 */
#include "enemy_data/WoodBossEnemy.hpp"

#include "core/Group.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/BossParts.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/ObjectGroup.hpp"

#include <algorithm>
#include <numbers>
#include <string>

namespace zm {

namespace {

constexpr double kSawSpin = 3.0;        // radians per second
constexpr double kTiltPerSpeed = 0.002; // radians per pixel per second, before r_scale
constexpr double kStartGap = 60.0;      // design units between the boss and the tower at the start
constexpr double kFallbackSide = 120.0; // design units: the art's own size, for when the art is missing

// An empty group stands in for missing art, so mainSvg and the saw's svg can be used without null
// checks.
std::shared_ptr<ObjectGroup> loadBossArt(std::string_view name) {
    auto art = SvgLoader(std::string(svg_root) + svgart::bossArt(name), true);
    return art ? art : std::make_shared<ObjectGroup>();
}

double sideOf(const ObjectGroup& art) {
    const double side = art.getMaxX();
    return side > 0.0 ? side : kFallbackSide * rt().screen.r_scale;
}

} // namespace

void registerWoodBossEnemy(EnemyRegistry& registry) {
    registry.add(
        "WoodBossEnemy",
        {.make = [](double x, double y, EnemyWorld& world) { return std::make_shared<WoodBossEnemy>(x, y, world); },
         .preload = nullptr});
}

WoodBossEnemy::WoodBossEnemy(double x, double y, EnemyWorld& world)
    : Enemy(x, y, 0.0, 0.0, world, "wood_boss_", TuningFamily::WoodBoss), mainSvg(loadBossArt(svgart::kSawBossBody)) {
    sendFlag(pdmsg::mountain_boss_on);
    const double r = rt().screen.r_scale;
    svg = mainSvg;
    drawType = DrawType::Svg;
    w = h = sideOf(*mainSvg);
    elasticity = 0.75;

    saw = std::make_shared<CenteredObject>(0.0, 0.0, 10.0, 10.0);
    saw->svg = loadBossArt(svgart::kSaw);
    saw->drawType = DrawType::Svg;
    rotationPoint = Vec2(60.0, 70.0).mult(r);
    // The art offset is scaled by half of r_scale and then made relative to the pivot. At r_scale
    // 2 that is (218, 110) less (120, 140), or (98, -30).
    sawoff = Vec2(218.0, 110.0).mult(r * 0.5).sub(rotationPoint);
    *tint = Tint{};

    setHealth(setting("health"));
    x_speed = setting("run_rate") * r / 2.0;
    hitPower = setting("hit_power");
    backupDistance = setting("backup_distance") * r;

    // Must follow the size and x_speed: the placement uses w and h, and run turns x_speed into the
    // first acceleration, which would be 0 if called earlier.
    initialPosition();
    announceBoss(*this);
}

void WoodBossEnemy::initialPosition() {
    const TowerLimits limits = world->spawnLimits();
    // With minX 1000, w 240 and r_scale 2, x is 1000 - 240 - 120 = 640, leaving 120 pixels between
    // the right edge and the tower.
    pos = {limits.minX - w - kStartGap * rt().screen.r_scale, world->rootRoom().center().y - h / 2.0};
    last = pos;
    run(&WoodBossEnemy::toBuilding, +1.0);
}

// Only the acceleration turns round. The velocity is kept, so the boss slows down before it
// actually reverses.
void WoodBossEnemy::run(State next, double direction) {
    aiState = next;
    acceleration.x = direction * x_speed;
    sendFlag(pdmsg::mountain_boss_run);
}

void WoodBossEnemy::update() {
    // The fade raises a flag that is polled here, so the boss is changed only from its own update.
    if (deathEnd_.happened()) {
        exists = false;
        return;
    }
    saw->rot += rt().quibG->elapsed * kSawSpin;
    Enemy::update();
    separateFromRooms();
    (this->*aiState)();
}

// Dead rooms are skipped, so the boss drives through the place where one stood.
void WoodBossEnemy::separateFromRooms() {
    for (const auto& node : world->rooms().members) {
        Object* room = node ? node->asObject() : nullptr;
        if (room && room->alive && room->doesRectangleTouch(*this)) {
            Object::separate(*room, *this);
        }
    }
}

// Each room touched this frame loses hitPower. The retreat lies outside the alive test, so a dying
// boss still backs off but does no damage.
void WoodBossEnemy::toBuilding() {
    for (Object* room : touching.other) {
        if (alive) {
            world->hitRoom(*room, hitPower);
        }
        run(&WoodBossEnemy::awayBuilding, -1.0);
    }
}

// With minX 1000 and a backupDistance of 300 the turn starts once x is below 700; leftover
// leftward speed carries the boss somewhat farther.
void WoodBossEnemy::awayBuilding() {
    if (pos.x < world->spawnLimits().minX - backupDistance) {
        run(&WoodBossEnemy::toBuilding, +1.0);
    }
}

// At r_scale 2 a speed of 100 tilts by 0.4 radians, while 200 would give 0.8 and is held at π/4,
// about 0.785.
double WoodBossEnemy::tilt() const {
    constexpr double limit = std::numbers::pi / 4.0;
    return std::clamp(velocity.x * kTiltPerSpeed * rt().screen.r_scale, -limit, limit);
}

void WoodBossEnemy::draw() {
    const double angle = tilt();
    // The reset keeps one frame's tilt from adding to the next. After death neither the reset nor
    // the rotation is applied, which leaves the transforms of the shattered art alone.
    if (alive) {
        mainSvg->resetTransform();
    }
    // The saw's offset is turned about the same pivot by the same angle as the body, so the blade
    // stays at the end of the arm.
    saw->pos = pos.copy().add(rotationPoint).add(sawoff.copy().rotate(angle));
    saw->draw();
    if (alive) {
        mainSvg->rotateAround(angle, rotationPoint.x, rotationPoint.y);
    }
    Object::draw();
}

void WoodBossEnemy::kill(bool /*bulletKill*/) {
    if (!alive) {
        return;
    }
    mainSvg->explode();
    saw->svg->explode();
    sendFlag(pdmsg::mountain_boss_kill);
    // Cleared directly while exists stays true, so the boss goes on moving and drawing during the
    // fade.
    alive = false;
    if (b2d) {
        killb2d = true;
    }
    // The fade holds only the tint and the end flag, so a level left meanwhile is never reached.
    rt().tweener->addTween(tint, {{&tint->a, 255.0}},
                           {.time = 1.0, .onComplete = [fade = tint, end = deathEnd_.signal()] {
                                // The second tween starts when the first ends: 1 s toward full
                                // alpha, then 2.5 s down to 0, and only that one raises the end
                                // flag. The tweener is looked up afresh, as it may be gone by
                                // then.
                                if (rt().tweener) {
                                    rt().tweener->addTween(fade, {{&fade->a, 0.0}}, {.time = 2.5, .onComplete = end});
                                }
                            }});
}

} // namespace zm
