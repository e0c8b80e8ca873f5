/*
 * Runs the aim and fire cycle shared by rooms with a turret. Each update picks the nearest enemy
 * that canTarget accepts, remembers it weakly and turns the turret a limited step toward it. Each
 * sync counts one beat and, at the end of a cycle, calls the derived class's fire if the
 * remembered enemy still lives. fire then hands its shot to launch, which gives it a body, a place
 * in the world's shot list and a velocity.
 */
#include "room_types/TurretRoom.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/Aim.hpp"
#include "objects/Bullet.hpp"
#include "objects/Mine.hpp"
#include "states/PlayState.hpp"

#include <numbers>

namespace zm {

namespace {

/// Turn rates are given per thirtieth of a second.
constexpr double kTurnFrameRate = 30.0;

std::string turretArtPath(TurretArt art, std::string_view prefix, std::string_view world) {
    switch (art) {
    case TurretArt::Laser:
        return svgart::laserTurret(prefix, world);
    case TurretArt::MineTube:
        return svgart::mineLauncherTube(prefix, world);
    case TurretArt::Cannon:
        break;
    }
    return svgart::cannonTurret(prefix, world);
}

} // namespace

TurretRoom::TurretRoom(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level, TurretArt art)
    : Room(x, y, world, options), currentAim(std::numbers::pi / 2.0), prefix(level.prefix),
      family(roomFamily(level.className)) {
    rtype = level.className;
    settingName = level.settingName;
    // The cast drops any fraction, so 4.9 beats become 4.
    bulletRate = static_cast<int>(roomSetting(family, settingName, "shot_rate"));
    nextBullet = bulletRate;
    // The table holds degrees: 9 becomes about 0.157 radians per thirtieth of a second.
    aimSpeed = roomSetting(family, settingName, "aim_speed") * std::numbers::pi / 180.0;
    const double full = roomSetting(family, settingName, "health");
    setHealth(full, full);
    svg = SvgLoader(std::string(svg_root) + svgart::cannonBase(worldId()), true);
    if (svg) {
        drawType = DrawType::Svg;
        svg->setPosition(x, y);
    }
    shotSvg = SvgLoader(std::string(svg_root) + turretArtPath(art, prefix, worldId()), true);
}

bool TurretRoom::canTarget(const Enemy&) const {
    return true;
}

void TurretRoom::update() {
    Room::update();
    aimStep();
}

void TurretRoom::aimStep() {
    if (!world || !world->enemies) {
        return;
    }
    const Vec2 from = center();
    const auto nearest = findNearest(*world->enemies, from, [this](const Object& o) {
        const auto* enemy = dynamic_cast<const Enemy*>(&o);
        return enemy && canTarget(*enemy);
    });
    if (!nearest) {
        // Forgetting the old target keeps sync from firing at an enemy that may no longer be aimed
        // at. The turret holds its angle.
        target_.reset();
        return;
    }
    // The filter above accepts only Enemy objects, which is what lets these casts go unchecked.
    const auto enemy = std::static_pointer_cast<Enemy>(std::static_pointer_cast<SceneNode>(nearest->member));
    target_ = enemy;
    // Scaling by the frame's time keeps the turn rate independent of the frame rate: at 60 frames
    // per second the step is half of aimSpeed.
    const double step = aimSpeed * kTurnFrameRate * rt().quibG->elapsed;
    currentAim = turnToward(currentAim, wantedAim(from, enemy->center()), step);
}

void TurretRoom::sync() {
    if (!alive) {
        return;
    }
    Room::sync();
    // With bulletRate 3 the counter goes 2, 1, 0 and the third sync fires. It restarts before the
    // target is tested, so a cycle that ends without a target is lost and the next chance comes a
    // full cycle later.
    if (nextBullet > 0) {
        --nextBullet;
    }
    if (nextBullet > 0) {
        return;
    }
    nextBullet = bulletRate;
    if (const auto aimedAt = target(); aimedAt && aimedAt->alive && world) {
        fire(aimedAt);
    }
}

void TurretRoom::draw() {
    Room::draw();
    if (exists && shotSvg) {
        drawArt(*shotSvg, currentAim + std::numbers::pi);
    }
}

void TurretRoom::drawArt(ObjectGroup& art, double rotation) const {
    const Camera& main = *rt().quibG->camera;
    const Vec2 c = center();
    const Tint t = tint->clamped();
    // Reset first, so that the scale and rotation of the frame before do not carry over.
    art.resetTransform();
    art.scale(scale, scale);
    art.rotate(rotation);
    art.setPosition(c.x, c.y);
    art.setScrollFactor(scrollFactor->x, scrollFactor->y);
    art.setColor(t.r, t.g, t.b, t.a);
    art.draw(main.scroll.x, main.scroll.y, main.scale);
}

void TurretRoom::setScale(double s) {
    Room::setScale(s);
    scale = s;
}

void TurretRoom::launch(const std::shared_ptr<Bullet>& shot, const Vec2& velocity) const {
    shot->makeBody(world->box2d);
    world->bullets->addRecycle(shot);
    shot->velocity = velocity;
    // Comes after the velocity is set, because the rotation follows from it.
    shot->updateRotation();
}

void TurretRoom::launch(const std::shared_ptr<Mine>& shot, const Vec2& velocity) const {
    shot->makeBody();
    world->bullets->addRecycle(shot);
    shot->velocity = velocity;
}

} // namespace zm
