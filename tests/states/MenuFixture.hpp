#pragma once

// The menu screens on the real bundle and data, driven frame by frame: glyphs of every printable character
// (16 x 24 atlas pixels) and a silhouette per world (100 x 200), so texts and hotel pictures have sizes.

#include "core/KeySubscriptions.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "states/PlayFixture.hpp"

#include <memory>
#include <string>

namespace zm::test {

class MenuFixture : public PlayFixture {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kSilhouetteW = 100.0;
    static constexpr double kSilhouetteH = 200.0;

    explicit MenuFixture(int width = 800, int height = 600) : PlayFixture(width, height) {
        Runtime& rt = scene.runtime;
        for (int c = 32; c < 127; ++c) {
            auto glyph = std::make_shared<quibSprite>(1);
            glyph->setFrame({0, 0, 8, 8}, 16, 24);
            rt.sprites["tiles"][std::to_string(c) + "_market_deco_60.png"] = glyph;
        }
        for (const World& world : rt.data->worlds.all()) {
            auto silhouette = std::make_shared<quibSprite>(1);
            silhouette->setFrame({0, 0, 8, 8}, kSilhouetteW, kSilhouetteH);
            rt.sprites["tiles"]["silhouette_" + world.id + ".png"] = silhouette;
        }
    }

    /// One frame of the loop: tweens, clock, the screen holder's update and draw.
    void frame() {
        Runtime& rt = scene.runtime;
        scene.tiles->clear();
        rt.tweener->update(kFrame);
        scene.step(kFrame);
        rt.mainState->update();
        rt.mainState->draw();
    }
    void frames(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            frame();
        }
    }

    std::shared_ptr<SceneNode> current() const { return scene.runtime.mainState->substate; }
    template <class T> std::shared_ptr<T> currentAs() const { return std::dynamic_pointer_cast<T>(current()); }
    void show(std::shared_ptr<SceneNode> screen) { scene.runtime.mainState->changeState(std::move(screen)); }

    /// A finger down at one point and up at another (the same point by default).
    void press(double x, double y) { press(x, y, x, y); }
    void press(double x, double y, double upX, double upY) {
        scene.runtime.mainState->touchDown(x, y, 0);
        scene.runtime.mainState->touchUp(upX, upY, 0);
    }
    /// Presses the middle of an object's box as it stands (buttons fixed on screen).
    void press(const Object& o) { press(o.pos.x + o.w / 2.0, o.pos.y + o.h / 2.0); }
    void escape() { scene.runtime.keyPressSubs.deliver(27); }
};

} // namespace zm::test
