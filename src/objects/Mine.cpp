/*
 * Runs a mine through three states: closed, open and gone. While closed it counts openTime down
 * and remembers which enemies stand over it; opening on top of one sets it off at once. While
 * open, contact with an enemy or the end of maxWait finishes it through kill. Contact harms
 * enemies in a square around the mine, whereas a timeout shows only a small explosion.
 */
#include "objects/Mine.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/Worlds.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/quibSprite.hpp"
#include "models/PlayerModel.hpp"
#include "objects/Effects.hpp"
#include "objects/PhysicsBody.hpp"
#include "states/PlayState.hpp"

#include <algorithm>
#include <cstdio>

namespace zm {

namespace {

/// A body is never empty, even when the frame is missing from the atlas.
constexpr double kMinHalfExtent = 0.5;
constexpr double kDefaultFuseStart = 0.5;
constexpr double kDefaultFuseEnd = 5.0;
constexpr double kDefaultRadius = 150.0;
/// Share of the velocity kept each frame, whatever the frame time.
constexpr double kSlowdown = 0.98;
constexpr double kFizzleSize = 0.3;

std::string playedWorldId() {
    return rt().player && rt().player->currentWorld ? rt().player->currentWorld->id : std::string("pink");
}

double looseSetting(std::string_view key) {
    if (!rt().data) {
        return 0.0;
    }
    const SettingRead read = rt().data->settings.readLoose(key);
    if (!read) {
        std::printf("mine: %s\n", read.error.c_str());
    }
    return read.value;
}

void addEffect(std::shared_ptr<SceneNode> effect) {
    if (rt().mainState) {
        rt().mainState->particles->addRecycle(std::move(effect));
    }
}

/// Boxes that share more than an edge.
bool overlapsStrictly(double left, double top, double right, double bottom, const Object& o) {
    return left < o.pos.x + o.w && o.pos.x < right && top < o.pos.y + o.h && o.pos.y < bottom;
}

// The two parts are joined without a separator, so "a_" with "radius" looks up "a_radius".
std::optional<double> settingIfPresent(std::string_view settingName, std::string_view property) {
    if (!rt().data) {
        return std::nullopt;
    }
    return rt().data->settings.find(std::string(settingName) + std::string(property));
}

} // namespace

MineSettings mineSettingsOf(std::string_view settingName) {
    return {settingIfPresent(settingName, "fuse_start"), settingIfPresent(settingName, "fuse_end"),
            settingIfPresent(settingName, "radius"), settingIfPresent(settingName, "power")};
}

// power is tested by hand so that "mine_damage" is read, and a read error printed, only when power
// is absent. An absent radius at r_scale 2 gives 150 x 2 = 300.
Mine::Mine(double x, double y, PlayState* parent, const MineSettings& settings, double spriteScale)
    : CenteredObject(x, y, 0.0, 0.0), parent(parent), openTime(settings.fuseStart.value_or(kDefaultFuseStart)),
      maxWait(settings.fuseEnd.value_or(kDefaultFuseEnd)),
      areaEffectRadius(settings.radius.value_or(kDefaultRadius) * rt().screen.r_scale),
      damageAmount(settings.power ? *settings.power : looseSetting("mine_damage")) {
    scale = rt().screen.r_scale == 4.0 ? spriteScale * 2.0 : spriteScale;
    sprite = findSprite("tiles", "mine_closed_" + playedWorldId() + ".png");
    openSprite_ = findSprite("tiles", "mine_open_" + playedWorldId() + ".png");
    if (sprite) {
        w = sprite->getTexWidth() * scale;
        h = sprite->getTexHeight() * scale;
    }
    alive = false;
    moves = true;
    immovable = false;
}

void Mine::makeBody() {
    if (parent) {
        b2d = PhysicsBody::attach(*this, parent->box2d, pos.x, pos.y, std::max(w / 2.0, kMinHalfExtent),
                                  std::max(h / 2.0, kMinHalfExtent), 0, BodyMotion::Static);
    }
}

std::size_t Mine::enemiesOverCount() const {
    return static_cast<std::size_t>(
        std::count_if(enemiesOver_.begin(), enemiesOver_.end(), [](const auto& e) { return !e.expired(); }));
}

void Mine::update() {
    if (state == State::Gone) {
        return;
    }
    CenteredObject::update();
    if (const auto body = std::dynamic_pointer_cast<PhysicsBody>(b2d)) {
        // The simulation does not move a static body, so it is carried to pos after the base
        // update.
        body->setPosition(pos.x, pos.y);
    }
    const double elapsed = rt().quibG->elapsed;
    if (state == State::Closed) {
        openTime -= elapsed;
        if (openTime <= 0.0) {
            open();
        }
    }
    // A separate test, not an else: the frame that opens the mine also counts against maxWait, 5.0
    // becoming 4.98 at 0.02 s. If opening set it off, the state is Gone and this is skipped.
    if (state == State::Open) {
        maxWait -= elapsed;
        if (maxWait <= 0.0) {
            kill(true);
            rt().pd->send(pdmsg::mine_time_out, {1.0});
        }
    }
    velocity.mult(kSlowdown);
}

void Mine::open() {
    // Set before the kill below, which ignores any state but Open.
    state = State::Open;
    alive = true;
    if (openSprite_) {
        sprite = openSprite_;
    }
    if (enemiesOverCount() > 0) {
        kill(false);
    }
}

void Mine::handleCollision(SceneNode* other) {
    if (state == State::Gone || !dynamic_cast<Enemy*>(other)) {
        return;
    }
    if (state == State::Open) {
        kill(false);
        return;
    }
    // Duplicates do not matter: open() asks only for a count above 0, and the end of contact drops
    // every entry of that enemy.
    enemiesOver_.push_back(other->weak_from_this());
}

void Mine::handleCollisionEnd(SceneNode* other) {
    if (state != State::Closed) {
        return;
    }
    std::erase_if(enemiesOver_, [other](const std::weak_ptr<SceneNode>& e) {
        const auto held = e.lock();
        return !held || held.get() == other;
    });
}

void Mine::kill(bool harmless) {
    if (state != State::Open) {
        return;
    }
    // Marked gone before the effects and hits, so a call that comes back here during them returns
    // at once and cannot blast twice.
    state = State::Gone;
    CenteredObject::kill();
    if (harmless) {
        addEffect(std::make_shared<Explosion>(pos.x, pos.y, kFizzleSize));
        return;
    }
    rt().pd->send(pdmsg::mine_hit_enemy, {1.0});
    addEffect(std::make_shared<Explosion>(pos.x, pos.y));
    blast();
}

void Mine::blast() {
    w = areaEffectRadius;
    h = areaEffectRadius;
    if (!parent || !parent->enemies) {
        return;
    }
    // The whole value is the side of the square: 300 at pos.x 400 covers 250 to 550, and an enemy
    // whose left edge is at 550 is not hit.
    const double half = areaEffectRadius / 2.0;
    const Group& enemies = *parent->enemies;
    // The list is read again at each step: a death may add members (a boss's minions) behind us.
    for (std::size_t i = 0; i < enemies.members.size(); ++i) {
        // The copied pointer keeps the enemy in memory through hit, even if its death takes it out
        // of the list.
        const std::shared_ptr<SceneNode> member = enemies.members[i];
        auto* enemy = dynamic_cast<Enemy*>(member.get());
        if (enemy && enemy->alive && overlapsStrictly(pos.x - half, pos.y - half, pos.x + half, pos.y + half, *enemy)) {
            enemy->hit(damageAmount);
        }
    }
}

// Without game data the scale is 0.5; the base still doubles it at r_scale 4, to 1.0.
MiniMine::MiniMine(double x, double y, PlayState* parent, const MineSettings& settings)
    : Mine(x, y, parent, settings, rt().data ? rt().data->settings.readLoose("mini_mine_scale").value : 0.5) {}

} // namespace zm
