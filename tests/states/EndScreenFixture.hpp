#pragma once

// A play screen with the game's real pause, win and lose screens, driven frame by frame: tweens, the clock,
// the screen holder's update and draw, and the beat as the frame loop hands it to the current screen.

#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "objects/MoneyController.hpp"
#include "objects/MultilineString.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LoseState.hpp"
#include "states/OverlayState.hpp"
#include "states/PauseState.hpp"
#include "states/PlayFixture.hpp"
#include "states/WaveDisplay.hpp"
#include "states/WinState.hpp"

#include <memory>
#include <string>

namespace zm::test {

/// Counts its updates: a member of a level shows whether the level is updated.
class UpdateProbe : public SceneNode {
public:
    void update() override { ++updates; }
    int updates = 0;
};

/// Every line of a card's block lies inside the rectangle (window pixels).
inline void expectLinesInside(const CardWords& block, const Rectangle& box, const std::string& what) {
    ASSERT_TRUE(block) << what;
    ASSERT_FALSE(block.words->lines->members.empty()) << what;
    for (const auto& member : block.words->lines->members) {
        const auto& line = static_cast<const StringObject&>(*member);
        EXPECT_GE(line.pos.x, box.pos.x - 1e-9) << what << ": " << line.string;
        EXPECT_LE(line.pos.x + line.w, box.pos.x + box.w + 1e-9) << what << ": " << line.string;
        EXPECT_GE(line.pos.y, box.pos.y - 1e-9) << what << ": " << line.string;
        EXPECT_LE(line.pos.y + line.h, box.pos.y + box.h + 1e-9) << what << ": " << line.string;
    }
}

/// What the menu routes were asked for.
struct RouteLog {
    std::vector<std::string> asked;
    MenuRoutes routes() {
        MenuRoutes r;
        r.levelSelect = [this] { return named("level selection"); };
        r.worldSelect = [this] { return named("world selection"); };
        r.gameOver = [this] { return named("game over"); };
        return r;
    }
    std::shared_ptr<SceneNode> named(const std::string& name) {
        asked.push_back(name);
        return std::make_shared<Group>();
    }
};

class EndScreenFixture : public PlayFixture {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// Glyphs of every printable character, 16 x 24 atlas pixels, so texts have a size; width x height: the window.
    explicit EndScreenFixture(int width = 800, int height = 600) : PlayFixture(width, height) {
        for (int c = 32; c < 127; ++c) {
            auto glyph = std::make_shared<quibSprite>(1);
            glyph->setFrame({0, 0, 8, 8}, 16, 24);
            scene.runtime.sprites["tiles"][std::to_string(c) + "_market_deco_60.png"] = glyph;
        }
    }

    /// The game's screens, with the menus recorded in routes.
    LevelScreens screens() {
        LevelScreens s;
        s.win = [this](const std::shared_ptr<PlayState>& level) { return WinState::create(level, menus.routes()); };
        s.lose = [this](const std::shared_ptr<PlayState>& level) { return LoseState::create(level, menus.routes()); };
        s.pause = [this](const std::shared_ptr<PlayState>& level) { return PauseState::create(level, menus.routes()); };
        return s;
    }
    std::shared_ptr<PlayState> openLevel(const std::string& shortId = "1_1") {
        level = open(record(shortId), screens());
        return level;
    }

    /// One frame of the loop: tweens, clock, screens; with beat, the current screen's sync after them.
    void frame(bool beat = false) {
        Runtime& rt = scene.runtime;
        scene.tiles->clear();
        rt.tweener->update(kFrame);
        scene.step(kFrame);
        rt.mainState->update();
        rt.mainState->draw();
        if (beat && rt.mainState->substate) {
            rt.mainState->substate->sync();
        }
    }
    void frames(double seconds, bool beat = false) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            frame(beat);
        }
    }

    /// Ends the waves with no enemy left, so the next frame wins the level.
    void finishWaves() {
        level->waveController->startWaves();
        level->waveController->running = false;
    }
    /// Wins the level and returns the win screen.
    std::shared_ptr<WinState> win() {
        finishWaves();
        frame();
        auto screen = std::dynamic_pointer_cast<WinState>(current());
        EXPECT_TRUE(screen);
        return screen;
    }

    std::shared_ptr<SceneNode> current() const { return scene.runtime.mainState->substate; }
    void press(double x, double y) {
        scene.runtime.mainState->touchDown(x, y, 0);
        scene.runtime.mainState->touchUp(x, y, 0);
    }
    /// Presses the middle of a panel's box as the screen shows it.
    void pressBox(const Object& panel, double scale, const std::string& id) {
        ASSERT_TRUE(panel.svg);
        const IdBox& box = panel.svg->id.at(id);
        press(panel.pos.x + (box.minX + box.maxX) / 2.0 * scale, panel.pos.y + (box.minY + box.maxY) / 2.0 * scale);
    }
    void escape() { scene.runtime.keyPressSubs.deliver(27); }

    std::shared_ptr<PlayState> level;
    RouteLog menus;
};

} // namespace zm::test
