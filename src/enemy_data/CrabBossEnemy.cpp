/*
 * Runs a boss that walks to the tower, claws the rooms it touches, retreats, leaps three times,
 * draws off again and comes back. Its frames are loaded once into the runtime's cache and shared
 * by every crab. Each update moves the crab, settles its contacts with the ground and the rooms,
 * runs one step of the state machine on those contacts and then picks the picture. The claw's hit
 * is a separate timed node that holds the crab and the room weakly. A death shatters a private
 * copy of the frame, then fades and sinks it before the crab stops existing.
 */
#include "enemy_data/CrabBossEnemy.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TimeWait.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/BossParts.hpp"
#include "enemy_data/EnemyRegistry.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"
#include "objects/Effects.hpp"

#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

namespace zm {

namespace {

// These names are keys twice over: of the animation lists in the game data and of the frame cache.
// The idle list also serves as the sign that the cache is filled.
constexpr std::string_view kIdle = "bossCrabIdleAnimation";
constexpr std::string_view kAttack = "bossCrabAttackAnimation";
constexpr std::string_view kLeft = "bossCrabLeftAnimation";
// Loaded with the others and never shown: the left frames serve both directions, mirrored.
constexpr std::string_view kRight = "bossCrabRightAnimation";
constexpr std::array<std::string_view, 4> kLists{kIdle, kAttack, kLeft, kRight};

std::vector<std::shared_ptr<ObjectGroup>> loadList(std::string_view listName, BossArtCache& loaded) {
    const std::vector<std::string>* names = rt().data ? rt().data->animations.find(listName) : nullptr;
    // Missing game data and an unknown name end alike, in a message and an empty list, so the crab
    // is still made but has no frames from that list.
    if (!names) {
        std::printf("animation list %.*s not found\n", static_cast<int>(listName.size()), listName.data());
        return {};
    }
    // A frame repeated in the lists is one art: each draw resets its transform before using it.
    return loadBossFrames(*names, &loaded);
}

/// The cached frames of the list, loading the caches first when the idle frames are missing.
std::vector<std::shared_ptr<ObjectGroup>> cachedFrames(std::string_view listName) {
    // A reference, so the lists that the preload below puts into the same map are seen by the
    // second search.
    const auto& cache = rt().crabFrames;
    if (const auto it = cache.find(kIdle); it == cache.end() || it->second.empty()) {
        CrabBossEnemyPreload();
    }
    const auto it = cache.find(listName);
    // The list is copied but the art in it is shared, so a living crab keeps its frames when the
    // cache is cleared.
    return it == cache.end() ? std::vector<std::shared_ptr<ObjectGroup>>{} : it->second;
}

} // namespace

void CrabBossEnemyPreload() {
    auto& cache = rt().crabFrames;
    // Makes repeated calls cheap, so the registry's preload and the constructor can both ask. An
    // idle list that came out empty counts as not loaded and is tried again.
    if (const auto it = cache.find(kIdle); it != cache.end() && !it->second.empty()) {
        return;
    }
    BossArtCache loaded;
    for (std::string_view list : kLists) {
        cache.insert_or_assign(std::string(list), loadList(list, loaded));
    }
}

void CrabBossEnemyUnload() {
    rt().crabFrames.clear();
}

void registerCrabBossEnemy(EnemyRegistry& registry) {
    registry.add(
        "CrabBossEnemy",
        {.make = [](double x, double y, EnemyWorld& world) { return std::make_shared<CrabBossEnemy>(x, y, world); },
         .preload = CrabBossEnemyPreload});
}

std::string_view CrabBossEnemy::stateName(AiState state) {
    switch (state) {
    case AiState::toBuilding:
        return "toBuilding";
    case AiState::attack:
        return "attack";
    case AiState::awayBuilding:
        return "awayBuilding";
    case AiState::jump:
        return "jump";
    case AiState::distanceReset:
        return "distanceReset";
    }
    return "";
}

// The box is half the art's size times r_scale. The settings mix units: jumpDistance and x_speed
// are scaled here, while jumpPower stays unscaled until the leap.
CrabBossEnemy::CrabBossEnemy(double x, double y, EnemyWorld& world, std::string settingName)
    : Enemy(x, y, svgart::kCrabWidth * rt().screen.r_scale * 0.5, svgart::kCrabHeight * rt().screen.r_scale * 0.5,
            world, std::move(settingName), TuningFamily::CrabBoss),
      idle_(cachedFrames(kIdle), {.rate = frameRate}), attack_(cachedFrames(kAttack), {.rate = frameRate}),
      left_(cachedFrames(kLeft), {.rate = frameRate}) {
    const double r = rt().screen.r_scale;
    drawType = DrawType::Svg;
    setHealth(setting("health"));
    hitPower = setting("power");
    jumpDistance = setting("jump_distance") * r;
    jumpPower = setting("jump_power");
    gravity = 1200.0 * r / 2.0;
    // Used as an acceleration in spite of its name: with a run_rate of 100 and an r_scale of 2 the
    // crab gains 100 pixels per second each second. The limit below is the speed reached after
    // maxRunSeconds of that; falls and leaps have no limit.
    x_speed = setting("run_rate") * r / 2.0;
    maxVelocity = Vec2{x_speed * maxRunSeconds, std::numeric_limits<double>::infinity()};
    svg = idle_.getSprite(); // a crab killed before its first update still has a frame to shatter

    // Has to follow x_speed, which it uses for the first push towards the tower.
    initialPosition();
    aiState = AiState::toBuilding;
    auto bar = std::make_shared<BossHealthBar>();
    bar->setValue(1.0);
    healthbar = bar;
    // Moved from last, after healthbar has taken its own hold of the bar.
    world.add(std::move(bar));
    sendFlag(pdmsg::crab_boss_on);
    rt().quibG->camera->shake(1.5);
}

void CrabBossEnemy::initialPosition() {
    const TowerLimits box = world->spawnLimits();
    const double d = randomWhole(100, 200);
    if (rt().random01() < 0.5) {
        // Taking off w as well leaves the right edge d from the tower: with minX 500, d 150 and w
        // 200, x is 150 and the right edge 350.
        pos.x = box.minX - d - w;
        acceleration.x = x_speed;
        // The value tells which side of the tower the crab is on, not which way it walks: left is
        // the art as drawn, right is mirrored.
        facingDirection = Facing::left;
    } else {
        pos.x = box.maxX + d + w;
        acceleration.x = -x_speed;
        facingDirection = Facing::right;
    }
    // Starts out of view, its bottom 300 × r_scale above y = 0, and drops in.
    pos.y = -h - 300.0 * rt().screen.r_scale;
}

void CrabBossEnemy::update() {
    Enemy::update();
    // Contacts come before the state, because the states read touching.down to learn whether the
    // crab stands. Once the level is over the states stop, but motion and animation go on.
    standOnGround();
    pushOutOfRooms();
    if (alive && !world->over()) {
        runState();
    }
    if (alive) {
        // Asked after the state, so an attack that has run out turns the crab away in this frame.
        svg = currentAnimation_->getSprite();
    }
    // The first frame falls without gravity; every later one with it.
    acceleration.y = gravity;
}

void CrabBossEnemy::standOnGround() {
    // The crab's floor is the bottom of the camera's view, not the world's ground plane that the
    // hovering shooters use.
    const double groundTop = rt().quibG->camera->h;
    if (pos.y + h >= groundTop) {
        velocity.y = 0.0;
        touching.down = true;
        // Rests one pixel clear, so this test is met again only when gravity has carried it down
        // that pixel. With the floor at 720 and h 200, it rests at y 519.
        pos.y = groundTop - h - 1.0;
    }
}

void CrabBossEnemy::pushOutOfRooms() {
    for (const auto& node : world->rooms().members) {
        Object* room = node ? node->asObject() : nullptr;
        // Empty slots and nodes that are no Object are skipped, and so are dead rooms, which no
        // longer block the way.
        if (room && room->alive && doesRectangleTouch(*room)) {
            Object::separate(*room, *this);
        }
    }
}

void CrabBossEnemy::runState() {
    switch (aiState) {
    case AiState::toBuilding:
        toBuilding();
        break;
    // Nothing to do by frame: this state ends when attack_ runs out and its callback calls
    // endAttack.
    case AiState::attack:
        break;
    case AiState::awayBuilding:
        awayBuilding();
        break;
    case AiState::jump:
        jump();
        break;
    case AiState::distanceReset:
        distanceReset();
        break;
    }
}

void CrabBossEnemy::toBuilding() {
    if (touching.down) {
        // Aimed again from where it stands: a crab that came down on the far side turns back to the tower.
        faceTower(centreLeftOfRoot());
    }
    // Copied: starting an attack must not walk a list that the frame could change.
    const std::vector<Object*> touched = touching.other;
    // The walk goes on after the first room, so two rooms touched in the same frame each get a
    // claw hit of their own.
    for (Object* other : touched) {
        if (other && world->isRoom(*other)) {
            startAttack(*other);
        }
    }
}

void CrabBossEnemy::startAttack(Object& room) {
    acceleration.x = 0.0;
    aiState = AiState::attack;
    currentAnimation_ = &attack_;
    // Must not loop: the end of the animation is the only way out of the attack state.
    attack_.loop = false;
    attack_.startAnimation();
    attack_.endCallback = [this] { endAttack(); };

    // Weak on both sides: a claw waiting when its level is left finds the level's crab gone and does nothing.
    const std::weak_ptr<CrabBossEnemy> crab = std::static_pointer_cast<CrabBossEnemy>(shared_from_this());
    const std::weak_ptr<SceneNode> target = room.weak_from_this();
    addToEffects(std::make_shared<TimeWait>(
        [crab, target] {
            const auto self = crab.lock();
            const auto victim = target.lock();
            // Tested when the claw lands, not when it is raised: a crab killed during clawDelay
            // does no harm, and a room that died meanwhile is not hit again.
            if (!self || !victim || !self->alive || !victim->alive) {
                return;
            }
            sendFlag(pdmsg::crab_boss_hit);
            self->world->hitRoom(*victim, self->hitPower);
        },
        clawDelay));
}

void CrabBossEnemy::endAttack() {
    aiState = AiState::awayBuilding;
    // The running frames stay current through the retreat, the leaps and the return, until the
    // next attack replaces them.
    currentAnimation_ = &left_;
    attack_.endCallback = nullptr;
    sendFlag(pdmsg::crab_boss_run);
    // Only the push is turned; facingDirection stays, so the crab backs away from the tower
    // without turning round.
    acceleration.x = awayFromTower();
}

void CrabBossEnemy::awayBuilding() {
    const bool onLeft = leftOfRoot();
    // Far enough out, the push is turned back to the tower and the leaps begin; until then each
    // touch of the ground renews the push away.
    if (beyondTower(onLeft)) {
        jumpCount = 0;
        aiState = AiState::jump;
        acceleration.x = towardTower(onLeft);
    } else if (touching.down) {
        acceleration.x = -towardTower(onLeft);
    }
}

void CrabBossEnemy::jump() {
    // One leap for each landing; in the air the state waits.
    if (!touching.down) {
        return;
    }
    sendFlag(pdmsg::crab_boss_jump);
    ++jumpCount;
    // Negative is up. With a jump_power of 600 and an r_scale of 1, against a gravity of 600, the
    // leap rises for about 1 second to about 300 pixels.
    velocity.y = -jumpPower * rt().screen.r_scale;
    // The first two leaps keep the push towards the tower; the third takes off with it turned away
    // and hands over to distanceReset.
    if (jumpCount > 2) {
        aiState = AiState::distanceReset;
        acceleration.x = awayFromTower();
    }
}

void CrabBossEnemy::distanceReset() {
    const bool onLeft = centreLeftOfRoot();
    if (!beyondTower(onLeft)) {
        if (touching.down) {
            // The side it took off from may not be the side its leap ends on.
            acceleration.x = -towardTower(onLeft);
        }
        return;
    }
    faceTower(onLeft);
    aiState = AiState::toBuilding;
    sendFlag(pdmsg::crab_boss_run);
}

// Sets picture and push together, so a crab on its way to the tower looks the way it goes.
void CrabBossEnemy::faceTower(bool onLeft) {
    facingDirection = onLeft ? Facing::left : Facing::right;
    acceleration.x = towardTower(onLeft);
}

bool CrabBossEnemy::beyondTower(bool onLeft) const {
    const TowerLimits box = world->spawnLimits();
    // Both sides measure from the box's left edge. With a jumpDistance of 300 and a tower from 500
    // to 800, the crab is beyond it below x 200 on the left and above x 1100 on the right.
    return onLeft ? pos.x < box.minX - jumpDistance : pos.x > box.maxX + jumpDistance;
}

double CrabBossEnemy::towardTower(bool onLeft) const {
    return onLeft ? x_speed : -x_speed;
}

// Goes by the left edge, so it can disagree with centreLeftOfRoot while the crab straddles the
// middle: with x 450, w 200 and the root room's centre at 500, this says left and the other says
// right.
bool CrabBossEnemy::leftOfRoot() const {
    return pos.x < world->rootRoom().center().x;
}

bool CrabBossEnemy::centreLeftOfRoot() const {
    return center().x < world->rootRoom().center().x;
}

double CrabBossEnemy::awayFromTower() const {
    return -towardTower(leftOfRoot());
}

void CrabBossEnemy::addToEffects(std::shared_ptr<SceneNode> node) {
    // The effects layer runs on whatever screen is shown, the pause screen included.
    if (rt().mainState) {
        rt().mainState->particles->addRecycle(std::move(node));
    } else {
        world->add(std::move(node));
    }
}

void CrabBossEnemy::draw() {
    if (!svg) {
        return;
    }
    if (!alive) {
        // The shattering copy keeps the transform the death gave it.
        pos.x += deathShiftX_;
        Object::draw();
        pos.x -= deathShiftX_;
        return;
    }
    svg->resetTransform();
    const bool mirrored = facingDirection == Facing::right;
    if (mirrored) {
        svg->scale(-1.0, 1.0);
        // Mirroring flips the art about its left edge, which would draw it beside the box; moving
        // x by w for the draw brings it back over it. With x 100 and w 200 it would cover -100 to
        // 100 and now covers 100 to 300. The shift is undone afterwards, so motion and contacts
        // never see it.
        pos.x += w;
    }
    Object::draw();
    if (mirrored) {
        pos.x -= w;
    }
}

void CrabBossEnemy::kill(bool bulletKill) {
    (void)bulletKill;
    if (!alive) {
        return;
    }
    // A crab without a frame skips the shattering and still runs through the rest of its death.
    if (svg) {
        // The frame is shared with the cache and every crab after this one: shatter a copy of it.
        svg = std::make_shared<ObjectGroup>(*svg);
        svg->resetTransform();
        if (facingDirection == Facing::right) {
            svg->scale(-1.0, 1.0);
            deathShiftX_ = w;
        }
        svg->explode();
    }
    sendFlag(pdmsg::crab_boss_kill);
    // exists stays true, so the pieces can still be drawn until the sinking ends.
    alive = false;
    if (b2d) {
        killb2d = true;
    }

    Tweener& tweener = *rt().tweener;
    const std::shared_ptr<Tint> fade = tint;
    // The first tween holds the tint opaque for 1 second and the second fades it over 2.5,
    // together the 3.5 seconds of the sinking. Both work on the shared tint and need nothing of
    // the crab.
    tweener.addTween(fade, {{&fade->a, 255.0}}, {.time = 1.0, .onComplete = [fade] {
                                                     rt().tweener->addTween(fade, {{&fade->a, 0.0}}, {.time = 2.5});
                                                 }});
    const std::weak_ptr<SceneNode> self = weak_from_this();
    tweener.addTween(shared_from_this(), {{&pos.y, pos.y + 200.0 * rt().screen.r_scale}},
                     {.time = 3.5, .func = "inExpo", .onComplete = [self] {
                          if (const auto crab = self.lock()) {
                              crab->exists = false;
                          }
                      }});
}

} // namespace zm
