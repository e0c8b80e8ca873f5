#pragma once

// A play screen for the defending rooms and their shots: the real level data, shot and mine frames of known
// sizes, enemies that stand still where a test puts them, and a frame step that runs updates, physics and
// tweens in the game's order.

#include "core/WrapperState.hpp"
#include "enemy_data/Enemy.hpp"
#include "engine/QuibBox2d.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/PlayFixture.hpp"
#include "states/PlayWorld.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zm::test {

/// An enemy that stands where it is put and counts its deaths.
class StillEnemy : public Enemy {
public:
    StillEnemy(double x, double y, double w, double h, EnemyWorld& world, double health)
        : Enemy(x, y, w, h, world, "gull_", TuningFamily::Gull) {
        setHealth(health);
    }
    void kill(bool bulletKill) override {
        alive = false;
        killb2d = true;
        killedByPlayer = bulletKill;
        ++deaths;
    }
    int deaths = 0;
    bool killedByPlayer = false;
};

/// Trimmed sizes of the shot and mine frames in the fixture's "tiles" sheet, atlas pixels.
inline constexpr double kBulletFrame = 8.0;
inline constexpr double kMineFrame = 16.0;

class DefenceFixture : public PlayFixture {
public:
    DefenceFixture() {
        for (const char* name : {"bullet_cannon_pink.png", "bullet_cannon_seek_pink.png", "bullet_freeze.png"}) {
            addFrame(name, kBulletFrame);
        }
        for (const char* name : {"mine_closed_pink.png", "mine_open_pink.png"}) {
            addFrame(name, kMineFrame);
        }
        for (const char* name : {"freeze_flake.png", "heal_cross.png"}) {
            addFrame(name, 4.0);
        }
        state = open("1_1");
    }

    double r() const { return scene.runtime.screen.r_scale; }

    /// An enemy of w x h with its top-left corner at (x, y), in the play screen's enemies, with a body.
    std::shared_ptr<StillEnemy> spawn(double x, double y, double w = 20.0, double h = 20.0, double health = 3.0) {
        auto enemy = std::make_shared<StillEnemy>(x, y, w, h, *state->enemyWorld, health);
        enemy->makeBody();
        state->enemies->add(enemy);
        return enemy;
    }

    /// A room of that class built onto parent (the hotel by default) at the free place nearest above it.
    std::shared_ptr<Room> build(const std::string& className, std::shared_ptr<Room> parent = nullptr) {
        if (!parent) {
            parent = state->rootRoom;
        }
        const double side = parent->w;
        const auto place = state->findPlacement(parent->pos.x, parent->pos.y - side, side, side);
        EXPECT_TRUE(place);
        return state->buildRoom(makeRoom(className, place->x, place->y, state.get()), parent);
    }

    /// One frame of seconds: the clock, the play screen's update, the physics step, the tweens.
    void frame(double seconds = 1.0 / 60.0) const {
        scene.step(seconds);
        state->update();
        state->box2d->step(seconds);
        scene.runtime.tweener->update(seconds);
    }
    void frames(int n, double seconds = 1.0 / 60.0) const {
        for (int i = 0; i < n; ++i) {
            frame(seconds);
        }
    }

    /// Members of the shot list, or of the effects layer, of type T that exist.
    template <class T> std::vector<std::shared_ptr<T>> shots() const { return existing<T>(*state->bullets); }
    template <class T> std::vector<std::shared_ptr<T>> effects() const {
        return existing<T>(*scene.runtime.mainState->particles);
    }

    std::shared_ptr<PlayState> state;

private:
    void addFrame(const std::string& name, double side) {
        auto sprite = std::make_shared<quibSprite>(1);
        sprite->setFrame({0.0, 0.0, side, side}, side + 2.0, side + 2.0, 1.0, 1.0);
        scene.runtime.sprites["tiles"][name] = sprite;
    }
    template <class T> static std::vector<std::shared_ptr<T>> existing(const Group& group) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& node : group.members) {
            if (auto t = std::dynamic_pointer_cast<T>(node); t && t->exists) {
                out.push_back(t);
            }
        }
        return out;
    }
};

} // namespace zm::test
