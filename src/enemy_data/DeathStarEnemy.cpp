/*
 * Runs a boss on two clocks: beats, through sync, lead to a push or a shot, while update carries
 * the motion and the gun's swing each frame. A shot is a chain: shoot starts a tween on rot, its
 * completion calls fireBeam, and that starts the tween back to 0. The aiming line and the shot
 * both take rot through findTarget, so they follow the same ray.
 */
#include "enemy_data/DeathStarEnemy.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "enemy_data/BossParts.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/Effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zm {

namespace {

constexpr Tint kBeamGreen{100.0, 255.0, 150.0, 255.0};
constexpr double kStep = 0.4;      // radians along the orbit per push
constexpr double kKeep = 0.95;     // of the velocity, each frame
constexpr double kAimWidth = 4.0;  // pixels
constexpr double kBeamStart = 2.0; // design units
constexpr double kBeamEnd = 20.0;  // design units
constexpr double kFlashSize = 10.0;

// Without the data tables or the list, the boss is built with an empty frame list.
std::vector<std::string> deathStarFrames() {
    const std::vector<std::string>* names = rt().data ? rt().data->animations.find("deathStarAnimation") : nullptr;
    if (!names) {
        std::printf("animation list deathStarAnimation not found\n");
        return {};
    }
    return *names;
}

} // namespace

DeathStarEnemy::DeathStarEnemy(double x, double y, EnemyWorld& world)
    : CloudBossEnemy(x, y, world,
                     {.settingName = "star_boss_",
                      .family = TuningFamily::DeathStar,
                      .animation = deathStarFrames(),
                      .arrivalFlag = pdmsg::alien_boss_on}) {
    // The base must be built first: setting puts its settingName before the property, so this
    // reads star_boss_move_rate. The cast drops fractions: 4.9 gives 4.
    moveRate = moveCount = static_cast<int>(setting("move_rate"));
    shootCount = shootRate = static_cast<int>(setting("shoot_rate"));
    hitPower = setting("hit_power");
    direction = rt().random01() > 0.5 ? -1.0 : 1.0;
    rt().quibG->camera->shake(kBossShakeSeconds);
}

// Frozen beats must still reach the base during an aim, or the freeze would not count down until
// the shot.
void DeathStarEnemy::sync() {
    if (shooting && !isFrozen()) {
        return;
    }
    CloudBossEnemy::sync();
}

void DeathStarEnemy::update() {
    if (alive) {
        svg = idleArt.getSprite();
    }
    const double groundTop = world->groundPlane().pos.y;
    if (pos.y + h >= groundTop) {
        // Only the landing reverses: resting on the ground must not flip the orbit every frame.
        if (!grounded_) {
            direction = -direction;
        }
        grounded_ = true;
        pos.y = groundTop - h;
    } else {
        grounded_ = false;
    }
    Enemy::update();
    // About half the velocity is left after 14 frames (0.95 to the 14th is 0.49), so a push from
    // move fades out.
    velocity.mult(kKeep);
    tweens_.update(rt().quibG->elapsed);
}

void DeathStarEnemy::move() {
    const Vec2 c = world->rootRoom().center();
    const Vec2 middle = center();
    const TowerLimits box = world->spawnLimits();
    // The largest distance from the root room's centre to the tower's top, left or right edge; the
    // bottom is not counted. With 300, 100 and 150 and a boss_h of 80, the circle's radius is 380.
    const double reach = std::max({std::abs(c.y - box.minY), std::abs(c.x - box.minX), box.maxX - c.x});
    Vec2 target = middle.copy().sub(c).normalize().rotate(kStep * direction).mult(reach + boss_h).add(c);
    velocity.add(target.sub(middle));
    sendFlag(pdmsg::alien_boss_move);
}

void DeathStarEnemy::shoot() {
    const Vec2 away = center().sub(world->rootRoom().center()).normalize();
    // Turns the direction away from the root room into the rotation that points the gun back at
    // it. A boss straight above has away (0, -1), atan2 gives pi and aim is 0; one level with it
    // on the right has (1, 0) and aim is pi / 2.
    const double aim = std::numbers::pi - std::atan2(away.x, away.y);
    shooting = true;
    // The swing back may still be running, and two tweens must not write rot at once.
    if (rotTween) {
        tweens_.removeTween(rotTween);
    }
    line = std::make_shared<PlayerLine>(std::make_shared<Vec2>(), std::make_shared<Vec2>());
    line->sheet = findSheet("tiles");
    line->sprite = findSprite("tiles", "circleBlur.png");
    *line->tint = kBeamGreen;
    // The aim is fixed here while the boss may drift on, so the shot goes where the gun then
    // stands. The tween writes to this boss's own field, which is why it lives in tweens_.
    rotTween = tweens_.addTween(nullptr, {{&rot, aim}},
                                {.time = swingSeconds, .func = "outElastic", .onComplete = [this] { fireBeam(); }});
}

void DeathStarEnemy::fireBeam() {
    if (!alive) {
        return;
    }
    shooting = false;
    if (const Target target = findTarget(); target.room) {
        world->hitRoom(*target.room, hitPower);
        auto beam = std::make_shared<PlayerLine>(std::make_shared<Vec2>(target.gun),
                                                 std::make_shared<Vec2>(target.hitPoint()), true);
        // The line scales its width by r_scale when it draws: the width is in design units.
        beam->w = kBeamStart;
        rt().tweener->addTween(beam, {{&beam->w, kBeamEnd}});
        world->addEffect(beam);
        auto flash = std::make_shared<Explosion>(target.gun.x, target.gun.y, kFlashSize);
        flash->sprite = findSprite("tiles", "circleBlur.png");
        *flash->tint = kBeamGreen;
        world->addEffect(flash);
        sendFlag(pdmsg::alien_boss_shoot);
    }
    // The gun swings back even when no room was on the line and nothing was hit.
    rotTween = tweens_.addTween(nullptr, {{&rot, 0.0}}, {.time = swingSeconds});
}

Vec2 DeathStarEnemy::gunPoint() const {
    return center().add(Vec2(0.0, boss_h / 2.0).rotate(rot));
}

DeathStarEnemy::Target DeathStarEnemy::findTarget() const {
    Target found;
    found.gun = gunPoint();
    // Turned from straight down rather than taken from the gun point, so it is a unit vector at any box size.
    found.dir = Vec2(0.0, 1.0).rotate(rot);
    for (const auto& node : world->rooms().members) {
        Object* room = node ? node->asObject() : nullptr;
        if (!room || !room->alive) {
            continue;
        }
        const std::optional<double> t = room->raycast(found.gun, found.dir);
        // A room around the gun point has a negative t, so it wins over a room 10 pixels ahead.
        if (t && std::isfinite(*t) && (!found.room || *t < found.t)) {
            found.room = room;
            found.t = *t;
        }
    }
    return found;
}

void DeathStarEnemy::draw() {
    if (!svg) {
        return;
    }
    if (alive) {
        if (shooting && line) {
            if (const Target target = findTarget(); target.room) {
                line->drawLine(target.gun, target.hitPoint(), kAimWidth);
            }
        }
        // rot is the whole angle, not a step, so last frame's turn must be cleared first or the
        // turns would add up.
        svg->resetTransform();
        svg->rotateAround(rot, boss_w / 2.0, boss_h / 2.0);
    }
    Object::draw();
}

void DeathStarEnemy::kill(bool bulletKill) {
    // An aim under way ends without a shot.
    if (alive && rotTween) {
        tweens_.removeTween(rotTween);
        rotTween.reset();
    }
    CloudBossEnemy::kill(bulletKill);
}

// draw leaves the transform alone once the boss is not alive, so the turn set here stays on the
// dying picture.
void DeathStarEnemy::poseForDeath() {
    svg->rotateAround(rot, boss_w / 2.0, boss_h / 2.0);
}

void DeathStarEnemy::announceDeath() {
    sendFlag(pdmsg::alien_boss_kill);
}

} // namespace zm
