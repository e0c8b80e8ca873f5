// Every screen at every window size of the settings page, started as the game starts and drawn through the
// recording backend: no visible text or button leaves the window, no two texts overlap, the play view never
// shows what lies below the ground, every story card's words lie on its picture's word card, and the game-over
// card's "Yay" stands clear of its picture and words.

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"
#include "models/FakePlatform.hpp"
#include "models/PlayerModel.hpp"
#include "models/WindowSettings.hpp"
#include "objects/Button.hpp"
#include "objects/DragArea.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MoneyController.hpp"
#include "objects/MultilineString.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/GameOverState.hpp"
#include "states/GameRun.hpp"
#include "states/HighscoreState.hpp"
#include "states/LevelButton.hpp"
#include "states/LevelScreens.hpp"
#include "states/LevelSelectState.hpp"
#include "states/LoseState.hpp"
#include "states/OverlayState.hpp"
#include "states/PlayState.hpp"
#include "states/SettingState.hpp"
#include "states/TitleScreenState.hpp"
#include "states/WinState.hpp"
#include "states/WorldSelectState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zm {
namespace {

struct Box {
    double x0, y0, x1, y1;
    bool operator<(const Box& o) const { return std::tie(x0, y0, x1, y1) < std::tie(o.x0, o.y0, o.x1, o.y1); }
};

std::string describe(const Box& b) {
    std::ostringstream out;
    out << "(" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
    return out.str();
}

/// One drawn glyph: its character and its box on screen.
struct Glyph {
    char c;
    Box box;
};

class Layout {
public:
    Layout(int width, int height) : width(width), height(height), run({}, width, height) {
        // The game's own glyph frames, found by the texture rectangle a drawn tile shows.
        for (const auto& [name, sprite] : runtime().sprites["tiles"]) {
            const auto digits = name.find_first_not_of("0123456789");
            if (digits == 0 || digits == std::string::npos || name[digits] != '_') {
                continue;
            }
            const PixelRect& t = sprite->textureRect();
            glyphAt_[{t.x, t.y}] = static_cast<char>(std::stoi(name.substr(0, digits)));
        }
        EXPECT_FALSE(glyphAt_.empty()) << "the atlas has glyphs";
    }

    Runtime& runtime() { return run.runtime(); }

    void show(std::shared_ptr<SceneNode> screen, double seconds) {
        runtime().mainState->changeState(std::move(screen));
        frames(seconds);
    }
    void frames(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            run.frame();
        }
    }

    std::shared_ptr<LevelRecord> level(const std::string& shortId) {
        auto record = LevelRecord::load(runtime().bundleRoot, levelBaseName(shortId));
        EXPECT_TRUE(record) << record.error;
        return std::make_shared<LevelRecord>(std::move(*record.value));
    }

    /// A play screen without its story card, its hotel grown by rooms stacked on it and the view fitted.
    std::shared_ptr<PlayState> tallTower(int rooms) {
        LevelScreens screens = defaultLevelScreens();
        screens.storyCard = nullptr;
        auto play = PlayState::create(level("1_1"), std::move(screens));
        runtime().mainState->changeState(play);
        std::shared_ptr<Room> top = play->rootRoom;
        for (int i = 0; i < rooms; ++i) {
            const double side = top->w;
            const auto place = play->findPlacement(top->pos.x, top->pos.y - side, side, side);
            EXPECT_TRUE(place);
            top = play->buildRoom(makeRoom("RoomRentable", place->x, place->y, play.get()), top);
        }
        play->fixCameraPosition();
        frames(1.5);
        return play;
    }

    /// Draws the frame as the engine does after the draw callback and gives the glyphs it showed.
    std::vector<Glyph> drawnGlyphs() {
        auto& recorder = static_cast<RecordingBackend&>(runtime().bg->backend());
        recorder.beginFrame(runtime().bg->backgroundColor());
        runtime().render->render(recorder);
        recorder.endFrame();
        const quibSpriteSheet& tiles = *runtime().sheets.at("tiles");
        std::vector<Glyph> glyphs;
        for (const RecordedBatch& batch : recorder.lastFrame().batches) {
            if (batch.sheet != &tiles) {
                continue;
            }
            for (const RecordedTile& tile : batch.tiles) {
                const float u = std::min({tile[0].u, tile[1].u, tile[2].u, tile[3].u});
                const float v = std::min({tile[0].v, tile[1].v, tile[2].v, tile[3].v});
                const auto it =
                    glyphAt_.find({std::round(u * tiles.textureWidth()), std::round(v * tiles.textureHeight())});
                if (it == glyphAt_.end() || tile[0].color.a == 0) {
                    continue;
                }
                const auto [x0, x1] = std::minmax({tile[0].x, tile[1].x, tile[2].x, tile[3].x});
                const auto [y0, y1] = std::minmax({tile[0].y, tile[1].y, tile[2].y, tile[3].y});
                glyphs.push_back({it->second, {x0, y0, x1, y1}});
            }
        }
        return glyphs;
    }

    bool onScreen(const Box& b) const { return b.x1 > 0 && b.x0 < width && b.y1 > 0 && b.y0 < height; }
    bool inside(const Box& b) const {
        constexpr double slack = 1.0;
        return b.x0 >= -slack && b.y0 >= -slack && b.x1 <= width + slack && b.y1 <= height + slack;
    }

    /// Glyphs inside the window and apart from one another; those in `under` (a frame drawn before, such as
    /// the level under a panel) are left out of the overlap test.
    void checkTexts(const std::string& screen, const std::vector<Glyph>& glyphs, const std::set<Box>& under = {}) {
        EXPECT_FALSE(glyphs.empty()) << screen << " shows text";
        std::vector<const Glyph*> own;
        for (const Glyph& g : glyphs) {
            if (onScreen(g.box)) {
                EXPECT_TRUE(inside(g.box))
                    << where(screen) << "'" << g.c << "' at " << describe(g.box) << " leaves the window";
            }
            if (!under.contains(g.box)) {
                own.push_back(&g);
            }
        }
        // Neighbours in a line may touch by their trims, which reach a little past their advance.
        const double touch = runtime().screen.r_scale;
        for (std::size_t i = 0; i < own.size(); ++i) {
            for (std::size_t j = i + 1; j < own.size(); ++j) {
                const Box& a = own[i]->box;
                const Box& b = own[j]->box;
                const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                if (isShadow(*own[i], *own[j])) {
                    continue;
                }
                EXPECT_FALSE(across > touch && down > touch)
                    << where(screen) << "'" << own[i]->c << "' at " << describe(a) << " overlaps '" << own[j]->c
                    << "' at " << describe(b);
            }
        }
    }

    /// A glyph drawn again a pixel or two aside, as a drop shadow.
    static bool isShadow(const Glyph& a, const Glyph& b) {
        constexpr double aside = 3.0;
        return a.c == b.c && std::abs(a.box.x0 - b.box.x0) <= aside && std::abs(a.box.y0 - b.box.y0) <= aside &&
               std::abs((a.box.x1 - a.box.x0) - (b.box.x1 - b.box.x0)) < 0.01;
    }

    std::set<Box> glyphBoxes() {
        std::set<Box> boxes;
        for (const Glyph& g : drawnGlyphs()) {
            boxes.insert(g.box);
        }
        return boxes;
    }

    /// Every button of the screen that shows on screen lies wholly inside the window.
    void checkButtons(const std::string& screen, SceneNode& root) {
        const Camera& camera = *runtime().quibG->camera;
        walk(root, [&](Object& o) {
            // Drag areas are the screen itself to the finger, not buttons.
            if (dynamic_cast<Button*>(&o) == nullptr || dynamic_cast<DragArea*>(&o) != nullptr || !o.exists) {
                return;
            }
            const ScreenBox s = o.getCameraOffsetZoom(camera);
            const Box b{s.x, s.y, s.x + s.w, s.y + s.h};
            if (onScreen(b)) {
                EXPECT_TRUE(inside(b)) << where(screen) << typeid(o).name() << " at " << describe(b)
                                       << " leaves the window";
            }
        });
    }

    void check(const std::string& screen, const std::set<Box>& under = {}) {
        checkTexts(screen, drawnGlyphs(), under);
        checkButtons(screen, *runtime().mainState->substate);
    }

    /// The ground plane covers the view from the ground line down to the window's bottom and across.
    void checkGround(const PlayState& play) {
        const Camera& camera = *runtime().quibG->camera;
        const ScreenBox g = play.groundPlane->getCameraOffsetZoom(camera);
        EXPECT_GE(g.y + g.h, height) << where("play") << "the view shows below the ground: " << g.y << " + " << g.h
                                     << " at zoom " << camera.scale << ", scroll " << camera.scroll.y;
        EXPECT_LE(g.x, 0.0) << where("play");
        EXPECT_GE(g.x + g.w, width) << where("play");
    }

    /// Every story card with pictures keeps its title and text on the picture's word card.
    void checkStoryCards() {
        Group owner;
        for (const auto& [key, card] : runtime().data->storyCards.all()) {
            CardSetting setting;
            setting.fallbackTitle = "Level " + key;
            const OverlayState shown(card, owner, setting);
            if (!shown.picture) {
                continue;
            }
            EXPECT_TRUE(shown.wordCard) << where("story card " + key) << "the picture has no word card";
            if (shown.wordCard) {
                checkLinesOn(shown.title, *shown.wordCard, "story card " + key + " title");
                checkLinesOn(shown.text, *shown.wordCard, "story card " + key + " text");
            }
        }
    }

    /// "Yay" overlaps neither the card's picture nor its words.
    void checkGameOver(const GameOverState& screen) {
        const Object& yay = *screen.yay;
        const Box button{yay.pos.x, yay.pos.y, yay.pos.x + yay.w, yay.pos.y + yay.h};
        const OverlayState& card = *screen.card;
        EXPECT_TRUE(card.wordCard) << where("game over") << "the picture has no word card";
        if (card.wordCard) {
            checkLinesOn(card.title, *card.wordCard, "game over title");
            checkLinesOn(card.text, *card.wordCard, "game over text");
        }
        std::vector<std::pair<std::string, Box>> others;
        if (card.picture) {
            const Object& p = *card.picture;
            others.push_back({"the picture", {p.pos.x, p.pos.y, p.pos.x + p.w, p.pos.y + p.h}});
        }
        for (const CardWords* block : {&card.title, &card.text}) {
            if (*block) {
                const MultilineString& w = *block->words;
                others.push_back({"the words", {w.pos.x, w.pos.y, w.pos.x + w.w, w.pos.y + w.h}});
            }
        }
        for (const auto& [what, box] : others) {
            const bool apart = button.x1 <= box.x0 || box.x1 <= button.x0 || button.y1 <= box.y0 || box.y1 <= button.y0;
            EXPECT_TRUE(apart) << where("game over") << "Yay at " << describe(button) << " overlaps " << what << " at "
                               << describe(box);
        }
    }

    int width, height;
    test::GameRun run;

private:
    void checkLinesOn(const CardWords& block, const Rectangle& card, const std::string& what) {
        if (!block) {
            return;
        }
        for (const auto& member : block.words->lines->members) {
            const auto& line = static_cast<const StringObject&>(*member);
            const bool inside = line.pos.x >= card.pos.x && line.pos.x + line.w <= card.pos.x + card.w &&
                                line.pos.y >= card.pos.y && line.pos.y + line.h <= card.pos.y + card.h;
            EXPECT_TRUE(inside) << where(what) << "\"" << line.string << "\" at "
                                << describe({line.pos.x, line.pos.y, line.pos.x + line.w, line.pos.y + line.h})
                                << " leaves its card "
                                << describe({card.pos.x, card.pos.y, card.pos.x + card.w, card.pos.y + card.h});
        }
    }

    std::string where(const std::string& screen) const {
        return screen + " at " + std::to_string(width) + "x" + std::to_string(height) + ": ";
    }
    template <class F> static void walk(SceneNode& node, const F& visit) {
        if (Object* o = node.asObject()) {
            visit(*o);
        }
        if (Group* g = node.asGroup()) {
            for (const auto& member : g->members) {
                if (member) {
                    walk(*member, visit);
                }
            }
        }
    }

    std::map<std::pair<double, double>, char> glyphAt_;
};

class EveryScreen : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EveryScreen, KeepsItsTextsAndButtonsInTheWindowAndApart) {
    const ResolutionOption& size = resolutionOptions[GetParam()];
    Layout layout(size.width, size.height);
    Runtime& rt = layout.runtime();
    rt.player->resolution = static_cast<int>(GetParam()); // the frame loop keeps the window at the chosen size
    layout.frames(0.1);
    ASSERT_EQ(rt.bg->getWidth(), size.width);
    ASSERT_EQ(rt.screen.r_scale, size.width / 320.0);

    auto title = TitleScreenState::create(nullptr);
    layout.show(title, 2.0);
    layout.check("title");
    // The settings page covers the title screen's name, which stays fixed on screen behind it.
    const std::set<Box> titleBehind = layout.glyphBoxes();
    layout.show(SettingState::create(title, true), 1.5);
    layout.check("settings", titleBehind);
    auto worlds = WorldSelectState::create(title.get());
    layout.show(worlds, 2.5);
    layout.check("world selection");
    auto levels = LevelSelectState::create(worlds.get());
    layout.show(levels, 2.5);
    layout.check("level selection");

    // The card lies over the level: the level's own texts under it are left out of the overlap test.
    auto carded = PlayState::create(layout.level("1_1"), defaultLevelScreens());
    layout.show(carded, 1.0);
    const std::vector<Glyph> card = layout.drawnGlyphs();
    layout.checkButtons("story card", *carded);
    carded->touchDown(10, 10, 0);
    carded->touchUp(10, 10, 0);
    layout.frames(0.1);
    layout.checkTexts("story card", card, layout.glyphBoxes());
    layout.checkStoryCards();
    auto gameOver = GameOverState::create();
    layout.show(gameOver, 1.5);
    layout.check("game over");
    layout.checkGameOver(*gameOver);

    auto play = layout.tallTower(20);
    layout.check("play");
    layout.checkGround(*play);
    const std::set<Box> level = layout.glyphBoxes();
    play->moneyController->pausebutton_callback();
    layout.frames(1.0);
    layout.check("pause", level);

    auto won = layout.tallTower(6);
    const std::set<Box> wonLevel = layout.glyphBoxes();
    layout.show(WinState::create(won), 10.0);
    layout.check("win", wonLevel);
    auto lost = layout.tallTower(6);
    const std::set<Box> lostLevel = layout.glyphBoxes();
    layout.show(LoseState::create(lost), 3.0);
    layout.check("lose", lostLevel);

    // The high-score screen shows only with a connected platform; its rows as long as a board gives them.
    auto platform = std::make_shared<testing::FakePlatform>();
    rt.platform = platform;
    auto board = LevelSelectState::create(nullptr);
    layout.show(HighscoreState::create(board, board->currentLevel->levelData), 0.5);
    for (int i = 0; i < 22; ++i) {
        platform->rows.push_back({i + 1, "a_long_player_name", 9999999});
    }
    platform->runCallbacks();
    layout.frames(1.0);
    layout.check("high scores");
}

TEST(GlyphLine, LettersOfOneLineShareTheirTopAndBaselineAtEveryPlaceAndSize) {
    // Tops and scales that fall between pixels: the drawing snaps each glyph's top to a pixel.
    Layout layout(800, 600);
    layout.frames(0.1);
    for (const double size : {0.35, 0.4, 0.5, 0.6, 1.0}) {
        for (const double y : {100.0, 100.3, 100.5, 100.8}) {
            auto group = std::make_shared<Group>();
            group->add(
                std::make_shared<StringObject>(40.0, y, "replay Hamburgefonts", std::string(kDefaultFont), size));
            layout.runtime().mainState->changeState(group);
            layout.frames(1.0 / 60.0);
            const std::vector<Glyph> glyphs = layout.drawnGlyphs();
            ASSERT_EQ(glyphs.size(), 19u);
            for (const Glyph& g : glyphs) {
                EXPECT_EQ(g.box.y0, glyphs.front().box.y0) << "'" << g.c << "' at size " << size << ", y " << y;
                EXPECT_EQ(g.box.y1, glyphs.front().box.y1) << "'" << g.c << "' at size " << size << ", y " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsSizes, EveryScreen, ::testing::Range<std::size_t>(0, resolutionOptions.size()),
                         [](const auto& info) { return std::string(resolutionOptions[info.param].label); });

} // namespace
} // namespace zm
