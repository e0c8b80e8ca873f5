/*
 * Runs the player's shots from creation to their end by a hit or by age. Each update moves the
 * shot and then its body, and contacts reported to handleCollision damage one enemy. Both endings
 * go through kill, which runs onKilled once, so a kind's own effect shows on expiry too, while the
 * particle burst belongs to hits alone. Effects need the screen holder in rt().mainState and are
 * dropped without it.
 */
#include "objects/Bullet.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/DataFiles.hpp"
#include "data/GameData.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/quibSprite.hpp"
#include "models/PlayerModel.hpp"
#include "objects/Aim.hpp"
#include "objects/Effects.hpp"
#include "objects/ParticleHandler.hpp"
#include "objects/PhysicsBody.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace zm {

namespace {

/// Particles thrown out by a hit: a whole number in this range.
constexpr int kBurstMin = 5;
constexpr int kBurstMax = 12;
/// The homing shot's explosion.
constexpr double kHomingExplosionSize = 0.7;

double defaultDamage() {
    if (!rt().data) {
        return 1.0;
    }
    const SettingRead read = rt().data->settings.readLoose("bullet_damage");
    if (!read) {
        std::printf("bullet: %s\n", read.error.c_str());
    }
    return read.value;
}

/// Adds an effect to the screen holder's effects layer, when there is one.
void addEffect(std::shared_ptr<SceneNode> effect) {
    if (rt().mainState) {
        rt().mainState->particles->addRecycle(std::move(effect));
    }
}

/// The play screen's emitter for hits, moved to at and made to throw out a few particles.
void burstAt(const Vec2& at) {
    if (!rt().mainState) {
        return;
    }
    // Hits share one emitter, so it is moved to the new spot before particles are added.
    if (const auto handler = std::dynamic_pointer_cast<ParticleHandler>(rt().mainState->bulletParticles)) {
        handler->setPosition(at.x, at.y);
        handler->particles()->add(randomWhole(kBurstMin, kBurstMax));
    }
}

} // namespace

void addSnowBurst(const Vec2& at) {
    ParticleOptions burst;
    burst.preroll = 0.1;
    burst.lifetime = 0.1;
    burst.cooldown = 2.0;
    addEffect(std::make_shared<ParticleHandler>(at.x, at.y, "particle_data_snowsplosion" + std::string(kDataExtension),
                                                "freeze_flake.png", burst));
}

Bullet::Bullet(double x, double y, const std::shared_ptr<Enemy>&, std::optional<double> damage)
    : Bullet("bullet_cannon_" + playedWorldId() + ".png", x, y, damage) {}

Bullet::Bullet(const std::string& frame, double x, double y, std::optional<double> damage)
    : CenteredObject(x, y, 0.0, 0.0), damageAmount(damage ? *damage : defaultDamage()) {
    const double r = rt().screen.r_scale;
    sprite = findSprite("tiles", frame);
    if (sprite) {
        // The size uses the same r / 2 as scale, so the body made from w and h matches the drawn
        // sprite: a 40 pixel texture at r_scale 4 gives w = 80.
        w = sprite->getTexWidth() * r / 2.0;
        h = sprite->getTexHeight() * r / 2.0;
    }
    scale = r / 2.0;
    moves = true;
    immovable = false;
}

void Bullet::makeBody(const std::shared_ptr<QuibBox2d>& world) {
    b2d = PhysicsBody::attach(*this, world, pos.x, pos.y, w / 2.0, h / 2.0, 2, BodyMotion::Dynamic);
}

void Bullet::updateRotation() {
    rot = std::numbers::pi - velocity.angle();
}

void Bullet::update() {
    releaseBodyIfMarked();
    CenteredObject::update();
    if (const auto body = std::dynamic_pointer_cast<PhysicsBody>(b2d); body && alive) {
        body->setPosition(pos.x, pos.y);
    }
    // Starting from 200, update 200 leaves 0 and the shot lives; update 201 leaves -1 and ends it.
    --maxAge;
    if (maxAge < 0) {
        kill();
    }
}

void Bullet::handleCollision(SceneNode* other) {
    auto* enemy = dynamic_cast<Enemy*>(other);
    if (!alive || !enemy || !enemy->alive) {
        return;
    }
    rt().pd->send(pdmsg::bulletHit, {1});
    // Ended before the enemy is hit, so code run by hit already finds this shot dead.
    kill();
    enemy->hit(damageAmount, damageType);
    if (burstsOnHit()) {
        burstAt(pos);
    }
}

void Bullet::kill() {
    if (!alive) {
        return;
    }
    CenteredObject::kill();
    onKilled();
}

// The beats of freeze travel in damageAmount; damageType tells the enemy how to read them.
FreezeBullet::FreezeBullet(double x, double y, double freezeTime) : Bullet("bullet_freeze.png", x, y, freezeTime) {
    damageType = "freeze";
}

void FreezeBullet::onKilled() {
    addSnowBurst(pos);
}

HomingBullet::HomingBullet(double x, double y, const std::shared_ptr<Enemy>& target, std::optional<double> damage)
    : Bullet("bullet_cannon_seek_" + playedWorldId() + ".png", x, y, damage), target_(target) {
    // Remembered at once, so a target gone before the first update still leaves a point to steer
    // to.
    if (target) {
        lastTargetPos_ = target->pos;
    }
}

std::optional<Vec2> HomingBullet::targetPoint() const {
    if (const auto held = target_.lock()) {
        return held->pos;
    }
    return lastTargetPos_;
}

void HomingBullet::update() {
    Bullet::update();
    lastTargetPos_ = targetPoint();
    if (lastTargetPos_) {
        // Steering follows the move, so the new velocity counts from the next update. With elapsed
        // 0.02 and r_scale 2 it gains 300 * 0.02 * 2 = 12 pixels per second toward the target.
        velocity = homingVelocity(velocity, pos, *lastTargetPos_, rt().quibG->elapsed, rt().screen.r_scale);
    }
    updateRotation();
}

void HomingBullet::onKilled() {
    addEffect(std::make_shared<Explosion>(pos.x, pos.y, kHomingExplosionSize));
}

} // namespace zm
