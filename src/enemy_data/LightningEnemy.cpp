/*
 * Carries the shots that fall under their own gravity: plain ones whose look comes from a table,
 * and a bomb that swaps in SVG art, spins and explodes. makeProjectileNamed picks the class and
 * goes through makeProjectile, so the body is attached once the shot is built. Each update moves
 * the shot, copies its position to the body and tests for the ground, while contacts come in
 * through handleCollision. Both endings go through the virtual kill, so a bomb explodes whichever
 * of them it meets.
 */
#include "enemy_data/LightningEnemy.hpp"

#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/quibSprite.hpp"
#include "objects/Effects.hpp"
#include "objects/PhysicsBody.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zm {

namespace {

// BombDropEnemy has no row here, because it is a class of its own that makeProjectileNamed tests
// for before it searches this table.
constexpr std::array<LightningOptions, 4> kClasses{{
    {"LightningEnemy", "bolt.png", {0.0, 0.0, 0.0, 255.0}},
    {"PollenEnemy", "pollen.png", {152.0, 120.0, 85.0, 255.0}},
    {"BeePollenEnemy", "pollen.png", {218.0, 224.0, 95.0, 255.0}},
    {"UfoBallEnemy", "ufo_ball.png", {255.0, 255.0, 255.0, 255.0}},
}};

constexpr double kMissingFrameSide = 10.0;
constexpr double kBombExplosionSize = 0.7;
constexpr double kBombSpin = 5.0; ///< radians per second, either way

// Falls back to 2 when no game data is loaded. A failed read is reported on stderr, and the value
// it carries is still the one used.
double bombDamage() {
    if (!rt().data) {
        return 2.0;
    }
    const SettingRead read = rt().data->settings.readLoose("bomb_drop_damage");
    if (!read) {
        std::fprintf(stderr, "BombDropEnemy: %s\n", read.error.c_str());
    }
    return read.value;
}

} // namespace

const LightningOptions* findLightningClass(std::string_view className) {
    return findFamilyClass(std::span<const LightningOptions>(kClasses), className);
}

LightningEnemy::LightningEnemy(double x, double y, EnemyWorld& world, const LightningOptions& options)
    : CenteredObject(x, y, 0.0, 0.0), world(&world) {
    // The atlas is drawn for r_scale 2; shots keep their size to the enemies that throw them at any window size.
    const double half = rt().screen.r_scale / 2.0;
    sheet = findSheet("enemies");
    sprite = findSprite("enemies", std::string(options.frame));
    // Without its frame a shot still needs a body with an area to strike anything.
    w = (sprite ? sprite->getTexWidth() : kMissingFrameSide) * half;
    h = (sprite ? sprite->getTexHeight() : kMissingFrameSide) * half;
    scale = half;
    // Recorded before a derived constructor can replace w and h, since makeBody runs only after
    // the whole object is built.
    bodySize_ = {w, h};
    *tint = options.tint;
    moves = true;
    immovable = false;
    acceleration = {0.0, 40.0 * rt().screen.r_scale};
}

// Does nothing once a body exists. The attach call takes half extents, so a 30 by 20 shot passes
// 15 and 10.
void LightningEnemy::makeBody() {
    if (!b2d) {
        b2d = PhysicsBody::attach(*this, world->physics(), pos.x, pos.y, bodySize_.x / 2.0, bodySize_.y / 2.0, 1,
                                  BodyMotion::Dynamic);
    }
}

void LightningEnemy::update() {
    CenteredObject::update();
    // The body follows the object: pos has just been moved by the base step and is copied over,
    // never read back here.
    if (const auto body = std::dynamic_pointer_cast<PhysicsBody>(b2d); body && alive) {
        body->setPosition(pos.x, pos.y);
    }
    // Heading in radians with y growing downward: a shot falling straight down, velocity (0, 50),
    // gets π/2.
    rot = std::atan2(velocity.y, velocity.x);
    if (pos.y + h >= world->groundPlane().pos.y) {
        kill();
    }
}

// The damage is dealt before kill, and the alive test then turns away a second room touched by the
// same shot.
void LightningEnemy::handleCollision(SceneNode* other) {
    if (!other || !alive || !world->isRoom(*other)) {
        return;
    }
    world->hitRoom(*other, damageAmount);
    sendFlag(pdmsg::lightning_hit);
    kill();
}

void LightningEnemy::kill() {
    if (alive) {
        CenteredObject::kill();
    }
}

BombDropEnemy::BombDropEnemy(double x, double y, EnemyWorld& world)
    : LightningEnemy(x, y, world), rotSpeed(rt().randomRange(-kBombSpin, kBombSpin)),
      brot(rt().randomRange(0.0, 2.0 * std::numbers::pi)) {
    damageAmount = bombDamage();
    // If the art cannot be loaded, the bomb keeps the bolt frame and the size the base constructor
    // gave it.
    svg = SvgLoader(std::string(svg_root) + svgart::bossArt(svgart::kBomb), true);
    if (svg) {
        drawType = DrawType::Svg;
        w = svg->getMaxX();
        h = svg->getMaxY();
    }
    rot = brot;
}

// The base update overwrites rot with the heading, so the spin is kept in brot and written back
// afterwards. At rotSpeed 2 a frame of 0.5 s adds 1 radian.
void BombDropEnemy::update() {
    LightningEnemy::update();
    rot = brot + rt().quibG->elapsed * rotSpeed;
    brot = rot;
}

// The test must come first: the base kill does not tell whether it did anything, and a repeated
// call would otherwise add a second explosion and message.
void BombDropEnemy::kill() {
    if (!alive) {
        return;
    }
    LightningEnemy::kill();
    world->addEffect(std::make_shared<Explosion>(pos.x, pos.y, kBombExplosionSize));
    sendFlag(pdmsg::bomber_bomb);
}

std::shared_ptr<LightningEnemy> makeProjectileNamed(std::string_view className, double x, double y, EnemyWorld& world) {
    if (className == "BombDropEnemy") {
        return makeProjectile<BombDropEnemy>(x, y, world);
    }
    if (const LightningOptions* options = findLightningClass(className)) {
        return makeProjectile<LightningEnemy>(x, y, world, *options);
    }
    // The precision argument bounds the print, as a string_view need not end in a null character.
    std::printf("unknown projectile class %.*s; nothing thrown\n", static_cast<int>(className.size()),
                className.data());
    return nullptr;
}

} // namespace zm
