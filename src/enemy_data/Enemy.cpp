/*
 * Holds what enemies share: tuning lookup, the physics body, freeze, damage and the drawing of
 * trimmed frames. The object's own position leads: update moves the object first and then sets the
 * body to its centre. Damage runs from hit to the family's kill, and setHealth supplies the full
 * value that the boss bar is measured against.
 */
#include "enemy_data/Enemy.hpp"

#include "core/HealthBar.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/quibSprite.hpp"
#include "objects/PhysicsBody.hpp"

#include <cstdio>

namespace zm {

Enemy::Enemy(double x, double y, double w, double h, EnemyWorld& world, std::string settingName, TuningFamily family)
    : Object(x, y, w, h), settingName(std::move(settingName)), family(family), world(&world) {
    moves = true;
    immovable = false;
}

// Calling this later also resets what counts as full, so the bar's next refresh measures against
// the new value.
void Enemy::setHealth(double value) {
    health = value;
    fullHealth = value;
}

// A missing table or key gives 0 and a line on stderr, so callers can't tell it from a real 0.
double Enemy::setting(std::string_view property) const {
    if (!rt().data) {
        std::fprintf(stderr, "enemy %s: no tuning table for %.*s\n", settingName.c_str(),
                     static_cast<int>(property.size()), property.data());
        return 0.0;
    }
    const SettingRead read = rt().data->settings.read(family, settingName, property);
    if (!read) {
        std::fprintf(stderr, "enemy %s: %s\n", settingName.c_str(), read.error.c_str());
        return 0.0;
    }
    return read.value;
}

void Enemy::makeBody() {
    if (b2d) {
        return;
    }
    const Vec2 c = center();
    b2d = PhysicsBody::attach(*this, world->physics(), c.x, c.y, w / 2.0, h / 2.0, 1, BodyMotion::Dynamic);
}

std::shared_ptr<PhysicsBody> Enemy::body() const {
    return std::dynamic_pointer_cast<PhysicsBody>(b2d);
}

void Enemy::update() {
    Object::update();
    if (alive) {
        if (const auto moving = body()) {
            const Vec2 c = center();
            moving->setPosition(c.x, c.y);
        }
    }
}

// With freeze at 2, two beats answer false and the third answers true.
bool Enemy::syncFreeze() {
    if (freeze > 0) {
        --freeze;
        return false;
    }
    return true;
}

void Enemy::hit(double damage, std::string_view damageType) {
    if (damageType.empty()) {
        health -= damage;
        // Testing alive keeps further hits on a dying enemy from counting a second kill.
        if (health <= 0.0 && alive) {
            world->killedEnemy();
            kill(true);
        }
    } else if (damageType == "freeze") {
        // The cast drops fractions: 2.7 adds 2 beats. Freezes add up rather than replace each
        // other.
        freeze += static_cast<int>(damage);
    }
    // Measured against the health at creation, which every boss has, rather than a key it may lack.
    if (healthbar && fullHealth > 0.0) {
        healthbar->setValue(health / fullHealth);
    }
}

ScreenBox Enemy::pictureBox(double shiftX) const {
    if (!sprite || sprite->getWidth() <= 0.0 || sprite->getHeight() <= 0.0) {
        return {pos.x + shiftX, pos.y, w, h};
    }
    const double sx = w / sprite->getWidth();
    const double sy = h / sprite->getHeight();
    // Flipping swaps the left and right margins. A 60 pixel picture at x 10 in a 100 pixel frame
    // has 10 on its left, or 100 - 10 - 60 = 30 when flipped; over a box 200 wide that is 20 or 60
    // pixels.
    const double trimX =
        flip == 0 ? sprite->getSpriteX() : sprite->getWidth() - sprite->getSpriteX() - sprite->getTexWidth();
    return {pos.x + trimX * sx + shiftX, pos.y + sprite->getSpriteY() * sy, sprite->getTexWidth() * sx,
            sprite->getTexHeight() * sy};
}

void Enemy::drawPicture(double shiftX) {
    if (!sprite || sprite->getWidth() <= 0.0 || sprite->getHeight() <= 0.0) {
        return;
    }
    // drawStretched covers the box, so the box becomes the picture's for the call.
    const ScreenBox box{pos.x, pos.y, w, h};
    // Worked out before pos, w and h change, since pictureBox reads them; they are put back after
    // the draw because the body and the hit box depend on them.
    const ScreenBox picture = pictureBox(shiftX);
    pos.set(picture.x, picture.y);
    w = picture.w;
    h = picture.h;
    drawStretched();
    pos.set(box.x, box.y);
    w = box.w;
    h = box.h;
}

void Enemy::addEffect(std::shared_ptr<SceneNode> effect) {
    world->addEffect(std::move(effect));
}

} // namespace zm
