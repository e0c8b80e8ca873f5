#pragma once

// A play-screen stand-in for enemy tests: the real data tables, an "enemies" sheet whose frames have a fixed
// size, a recording audio link and a world that records what enemies do to it.

#include "core/Group.hpp"
#include "core/PdLink.hpp"
#include "core/SceneFixture.hpp"
#include "core/TileSprites.hpp"
#include "data/GameData.hpp"
#include "data/TestBundle.hpp"
#include "enemy_data/EnemyWorld.hpp"
#include "engine/QuibBox2d.hpp"
#include "engine/RecordingPd.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zm::test {

class FakeWorld : public EnemyWorld {
public:
    /// The root room where the play screen puts it: 60 × 120 design units, centred across, on the ground line.
    FakeWorld() {
        const double r = rt().screen.r_scale;
        const double width = rt().quibG->camera->w;
        const double height = rt().quibG->camera->h;
        root = std::make_shared<Object>(width / 2.0 - 30.0 * r, height - 120.0 * r, 60.0 * r, 120.0 * r);
        roomGroup.add(root);
        ground = std::make_shared<Object>(-width, height, 2.0 * width, 2.0 * height);
    }

    Group& enemies() override { return enemyGroup; }
    Group& rooms() override { return roomGroup; }
    Group& enemyBullets() override { return bulletGroup; }
    const Object& groundPlane() override { return *ground; }
    Object& rootRoom() override { return *root; }
    bool over() const override { return false; }
    std::optional<TowerLimits> getTowerLimits() override {
        std::optional<TowerLimits> limits;
        for (const auto& node : roomGroup.members) {
            const Object* o = node->asObject();
            if (!o || !o->alive) {
                continue;
            }
            if (!limits) {
                limits = TowerLimits{o->pos.x, o->pos.y, o->pos.x + o->w, o->pos.y + o->h};
            }
            limits->minX = std::min(limits->minX, o->pos.x);
            limits->minY = std::min(limits->minY, o->pos.y);
            limits->maxX = std::max(limits->maxX, o->pos.x + o->w);
            limits->maxY = std::max(limits->maxY, o->pos.y + o->h);
        }
        return limits;
    }
    void add(std::shared_ptr<SceneNode> node) override { added.push_back(std::move(node)); }
    std::shared_ptr<QuibBox2d> physics() override { return box2d; }
    bool isRoom(const SceneNode& node) const override {
        for (const auto& member : roomGroup.members) {
            if (member.get() == &node) {
                return true;
            }
        }
        return false;
    }
    void hitRoom(SceneNode& room, double damage) override { hits.push_back({&room, damage}); }
    void killedEnemy() override { ++kills; }

    /// Added effects of type T.
    template <class T> std::vector<std::shared_ptr<T>> addedOf() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& node : added) {
            if (auto t = std::dynamic_pointer_cast<T>(node)) {
                out.push_back(t);
            }
        }
        return out;
    }

    struct Hit {
        SceneNode* room;
        double damage;
    };
    Group enemyGroup;
    Group roomGroup;
    Group bulletGroup;
    std::shared_ptr<Object> root;
    /// Its top is the ground line, on which the root room stands.
    std::shared_ptr<Object> ground;
    std::vector<std::shared_ptr<SceneNode>> added;
    std::shared_ptr<QuibBox2d> box2d = std::make_shared<QuibBox2d>();
    std::vector<Hit> hits;
    int kills = 0;
};

/// Frames of the enemies atlas in the fixture: every frame the animation lists name, 80 × 60 untrimmed, and the
/// shots, 12 × 24 untrimmed.
inline constexpr double kFrameWidth = 80.0;
inline constexpr double kFrameHeight = 60.0;

class EnemyRuntime : public SceneRuntime {
public:
    EnemyRuntime() : SceneRuntime(800, 600) {
        auto loaded = loadGameData(bundleRoot());
        EXPECT_TRUE(loaded) << loaded.error;
        runtime.data = std::make_shared<GameData>(std::move(*loaded.value));
        runtime.bundleRoot = bundleRoot();
        auto enemies = std::make_shared<quibSpriteSheet>(3, 20000, 0, 144);
        runtime.sheets["enemies"] = enemies;
        runtime.render->setSpriteSheet(enemies);
        for (const std::string& name : runtime.data->animations.atlasFrameNames()) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame({0, 0, 70, 50}, kFrameWidth, kFrameHeight, 5, 5);
            runtime.sprites["enemies"][name] = sprite;
        }
        for (const char* name : {"bolt.png", "pollen.png", "ufo_ball.png"}) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame({0, 0, 10, 20}, 12, 24, 1, 2);
            runtime.sprites["enemies"][name] = sprite;
        }
        for (const char* name : {"feather_1.png", "feather_2.png", "smash.png", "bellhop_1.png", "bellhop_2.png"}) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame({0, 0, 10, 10}, 10, 20);
            runtime.sprites["tiles"][name] = sprite;
        }
        auto backend = std::make_unique<RecordingPd>();
        pd = backend.get();
        runtime.pd = std::make_shared<PdLink>(std::move(backend));
    }

    /// Messages sent with that selector, as lists without the selector.
    std::vector<PdList> sent(std::string_view selector) const {
        std::vector<PdList> out;
        for (const auto& m : pd->messages()) {
            if (!m.list.empty() && m.list.front().asSymbol() == selector) {
                out.emplace_back(m.list.begin() + 1, m.list.end());
            }
        }
        return out;
    }
    /// Every selector sent, in order.
    std::vector<std::string> selectors() const {
        std::vector<std::string> out;
        for (const auto& m : pd->messages()) {
            out.push_back(m.list.empty() ? "" : m.list.front().asSymbol());
        }
        return out;
    }
    /// One frame of the clock: tweens, then the given updates.
    void frame(double seconds) const {
        step(seconds);
        runtime.tweener->update(seconds);
    }

    RecordingPd* pd = nullptr;
};

} // namespace zm::test
