/*
 * Gives bosses their shared beginnings and ends: loading the frame art, announcing the arrival and
 * sinking the dead body. The arrival acts on the boss's world at once, while the death is left to
 * tweens that run on after the call.
 */
#include "enemy_data/BossParts.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/Enemy.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/ObjectGroup.hpp"
#include "objects/BossHealthBar.hpp"

#include <map>

namespace zm {

namespace {

constexpr double kSinkDistance = 200.0; // design units
constexpr double kSinkSeconds = 3.5;
constexpr double kBrightenSeconds = 1.0;
constexpr double kFadeSeconds = 2.5;

} // namespace

std::vector<std::shared_ptr<ObjectGroup>> loadBossFrames(std::span<const std::string> names, BossArtCache* shared) {
    std::vector<std::shared_ptr<ObjectGroup>> frames;
    BossArtCache own;
    BossArtCache& loaded = shared ? *shared : own;
    for (const std::string& name : names) {
        // The lookup creates an empty entry for a new name. If loading fails the entry stays
        // empty, so a later use of the name tries the file again.
        auto& art = loaded[name];
        if (!art) {
            art = SvgLoader(std::string(svg_root) + svgart::bossArt(name), true);
        }
        if (art) {
            frames.push_back(art);
        }
    }
    return frames;
}

void announceBoss(Enemy& boss) {
    auto bar = std::make_shared<BossHealthBar>();
    bar->setValue(1.0);
    boss.healthbar = bar;
    boss.world->add(std::move(bar));
    rt().quibG->camera->shake(kBossShakeSeconds);
    if (boss.skyTop()) {
        boss.world->keepSkyInView();
    }
}

void sinkDeadBoss(Enemy& boss) {
    Tweener& tweener = *rt().tweener;
    const std::shared_ptr<Tint> fade = boss.tint;
    tweener.addTween(fade, {{&fade->a, 255.0}},
                     {.time = kBrightenSeconds, .onComplete = [fade] {
                          // This runs a second later, when the tweener may be gone. The two fades
                          // take 1 + 2.5 = 3.5 s and so end together with the fall.
                          if (rt().tweener) {
                              rt().tweener->addTween(fade, {{&fade->a, 0.0}}, {.time = kFadeSeconds});
                          }
                      }});
    const std::weak_ptr<SceneNode> self = boss.weak_from_this();
    // The boss must already be owned by a shared_ptr, so this cannot be called from its
    // constructor. At a scale of 2 the fall is 400 pixels.
    tweener.addTween(boss.shared_from_this(), {{&boss.pos.y, boss.pos.y + kSinkDistance * rt().screen.r_scale}},
                     {.time = kSinkSeconds, .func = "inExpo", .onComplete = [self] {
                          if (const auto gone = self.lock()) {
                              gone->exists = false;
                          }
                      }});
}

} // namespace zm
