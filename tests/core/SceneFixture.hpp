#pragma once

// A fresh runtime for scene tests: a headless window, a main camera, a tween runner and a tiny "tiles"
// sheet whose frames are placed by hand, so tests can read back exactly what was queued.

#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zm::test {

/// Frames of the fixture sheet: name, texture rectangle, untrimmed size, trim offset.
struct FixtureFrame {
    std::string name;
    PixelRect texture;
    double width;
    double height;
    double spriteX = 0.0;
    double spriteY = 0.0;
};

inline const std::vector<FixtureFrame>& fixtureFrames() {
    static const std::vector<FixtureFrame> frames{
        {"white.png", {0, 0, 8, 8}, 8, 8},
        {"circle.png", {8, 0, 32, 32}, 32, 32},
        {"circleBlur.png", {40, 0, 32, 32}, 32, 32},
        {"block.png", {72, 0, 20, 10}, 24, 14, 2, 2}, // trimmed: 2 px of transparent border all round
    };
    return frames;
}

/// Installs itself as the current runtime for its lifetime. width x height is the window; r_scale follows it.
class SceneRuntime {
public:
    explicit SceneRuntime(int width = 800, int height = 600) : scope_(runtime) {
        runtime.bg = quibGraphics::headless(width, height);
        runtime.render = std::make_shared<quibRenderer>();
        runtime.screen.r_scale = width / 320.0;
        runtime.screen.letterboxWidth = height * 320.0 / 480.0;
        runtime.screen.ipad = width > 640 ? "_ipad" : "";
        tiles = std::make_shared<quibSpriteSheet>(3, 20000, 0, 144);
        tiles->setBlendMode(1);
        runtime.sheets["tiles"] = tiles;
        runtime.render->setSpriteSheet(tiles);
        for (const FixtureFrame& f : fixtureFrames()) {
            auto sprite = std::make_shared<quibSprite>(1);
            sprite->setFrame(f.texture, f.width, f.height, f.spriteX, f.spriteY);
            runtime.sprites["tiles"][f.name] = sprite;
        }
        runtime.quibG = std::make_shared<quibGlobal>(width, height);
        runtime.tweener = std::make_shared<Tweener>();
    }

    /// A frame of the fixture sheet; the frame must exist.
    std::shared_ptr<quibSprite> sprite(const std::string& name) const { return runtime.sprites.at("tiles").at(name); }
    Camera& camera() const { return *runtime.quibG->camera; }
    /// Sets the frame step seen by movement, shake and tweens (quibG's elapsed) without moving the clock.
    void setElapsed(double seconds) const { runtime.quibG->elapsed = seconds; }
    /// One clock step of quibG: the next update at last_t + seconds (cameras update too).
    void step(double seconds) const { runtime.quibG->update((runtime.quibG->last_t + seconds) * 1000.0); }

    /// Tiles queued on the fixture sheet's layer, kVerticesPerTile vertices each.
    std::span<const Vertex> queued(int layer = 0) const { return tiles->layerVertices(layer); }
    std::size_t queuedTiles(int layer = 0) const { return queued(layer).size() / kVerticesPerTile; }
    /// Corner i (CornerIndex) of queued tile n.
    const Vertex& corner(std::size_t n, int i, int layer = 0) const { return queued(layer)[n * kVerticesPerTile + i]; }

    /// Renders what the sheets queued through the headless window's recorder, as the engine does after the
    /// draw callback, and returns the recorded frame. The queues are left as they are.
    const RecordedFrame& render() const {
        auto& recorder = static_cast<RecordingBackend&>(runtime.bg->backend());
        recorder.beginFrame(runtime.bg->backgroundColor());
        runtime.render->render(recorder);
        recorder.endFrame();
        return recorder.lastFrame();
    }

    Runtime runtime;
    std::shared_ptr<quibSpriteSheet> tiles;

private:
    RuntimeScope scope_;
};

} // namespace zm::test
