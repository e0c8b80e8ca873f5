/*
 * Builds the title screen under different platforms, worlds and fonts, and checks its layout and
 * where each button and the escape key lead. Most tests use a menu fixture: they set the runtime's
 * flags, platform and player first, open the screen, let its entrance run out, then press. A
 * second fixture widens the glyphs so that the name breaks into two lines. The last tests run the
 * whole game to see when the title appears and that leaving through it saves.
 */
#include "states/TitleScreenState.hpp"

#include "core/GradientObject.hpp"
#include "core/Value.hpp"
#include "data/GameData.hpp"
#include "engine/quibGraphics.hpp"
#include "models/FakePlatform.hpp"
#include "objects/Effects.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "states/GameRun.hpp"
#include "states/MenuFixture.hpp"
#include "states/WorldSelectState.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zm {
namespace {

class TitleScreen : public ::testing::Test {
protected:
    test::MenuFixture menus;
    Runtime& runtime() { return menus.scene.runtime; }

    // The tests set the desktop flag, the platform and the player's world before this call, since
    // the screen chooses its buttons and colours from them.
    std::shared_ptr<TitleScreenState> open() {
        auto title = TitleScreenState::create(nullptr);
        menus.show(title);
        return title;
    }
    static std::vector<std::string> buttonLabels(const TitleScreenState& screen) {
        std::vector<std::string> labels;
        for (const auto& member : screen.members) {
            if (const auto* button = dynamic_cast<const FancyButton*>(member.get())) {
                labels.push_back(button->string ? button->string->string : "(no label)");
            }
        }
        return labels;
    }
    // The comparisons are strict, so rectangles that only touch don't count: one from 0 to 100 and
    // one starting at 100 are apart.
    static bool overlap(const Rectangle& a, const Rectangle& b) {
        return a.pos.x < b.pos.x + b.w && b.pos.x < a.pos.x + a.w && a.pos.y < b.pos.y + b.h && b.pos.y < a.pos.y + a.h;
    }
};

TEST_F(TitleScreen, TheButtonsFollowTheDesktopFlagAndThePlatform) {
    struct Case {
        bool desktop;
        bool steam;
        std::vector<std::string> labels;
    };
    // All four combinations of the two flags. The gear comes before the achievements button when
    // both are there.
    const Case cases[] = {
        {false, false, {"Play", "?"}},
        {true, false, {"Play", "?", "GEAR"}},
        {false, true, {"Play", "?", "(no label)"}},
        {true, true, {"Play", "?", "GEAR", "(no label)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.desktop) + " " + std::to_string(c.steam));
        runtime().PC_VERSION = c.desktop;
        auto platform = std::make_shared<testing::FakePlatform>();
        platform->connected = c.steam;
        runtime().platform = platform;
        auto title = open();
        EXPECT_EQ(buttonLabels(*title), c.labels);
        EXPECT_EQ(title->settingsButton != nullptr, c.desktop);
        EXPECT_EQ(title->achievementsButton != nullptr, c.steam);
        // The achievements button slides in from the bottom, so the places are compared only once
        // the entrance is over.
        menus.frames(1.1);
        // Buttons that a case doesn't have are null here, and the loops pass over them. The index
        // in a failure message is the place in this list: 0 play, 1 help, 2 settings, 3
        // achievements.
        const std::vector<const FancyButton*> buttons{title->playButton.get(), title->helpButton.get(),
                                                      title->settingsButton.get(), title->achievementsButton.get()};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                if (buttons[i] && buttons[j]) {
                    EXPECT_FALSE(overlap(*buttons[i], *buttons[j])) << i << " and " << j << " overlap";
                }
            }
            if (buttons[i]) {
                EXPECT_GE(buttons[i]->pos.x, 0.0);
                EXPECT_LE(buttons[i]->pos.x + buttons[i]->w, 800.0);
            }
        }
    }
}

TEST_F(TitleScreen, EscapeQuitsTheGame) {
    // Escape has to quit even without the desktop flag, which only decides about the settings
    // button.
    runtime().PC_VERSION = false;
    open();
    menus.escape();
    EXPECT_TRUE(runtime().bg->quitRequested());
}

TEST_F(TitleScreen, TheAchievementsButtonSlidesInAndOpensTheOverlay) {
    auto platform = std::make_shared<testing::FakePlatform>();
    // The fake platform stays at its default, which has to count as connected, because the button
    // is used below without a null check.
    runtime().platform = platform;
    auto title = open();
    FancyButton& achievements = *title->achievementsButton;
    EXPECT_EQ(achievements.pos.y, 600.0) << "starts at the screen's bottom";
    menus.frames(1.1);
    EXPECT_DOUBLE_EQ(achievements.pos.y, title->playButtonY);

    menus.press(achievements);
    // The exact list also shows that opening the title made no other recorded call to the
    // platform.
    EXPECT_EQ(platform->takeCalls(), (std::vector<std::string>{"displayOverlay"}));
    EXPECT_EQ(menus.current(), title) << "the title stays";
    menus.escape();
    EXPECT_FALSE(runtime().bg->quitRequested()) << "escape no longer quits";
}

TEST_F(TitleScreen, TheTitleShowsTheWorldLastBrowsed) {
    const World& third = runtime().data->worlds.all()[2];
    // The pointer and the index describe the same world and have to be set together: entry 2 of
    // the list is the third world.
    runtime().player->currentWorld = &third;
    runtime().player->currentWorldCount = 2;
    auto title = open();
    EXPECT_EQ(title->sky->c1->r, third.topColor.r);
    EXPECT_EQ(title->sky->c1->g, third.topColor.g);
    EXPECT_EQ(title->sky->c2->b, third.bottomColor.b);
    EXPECT_EQ(title->playButton->tint->r, third.bottomColor.r);
    EXPECT_EQ(title->hotel->sprite, runtime().sprites["tiles"]["silhouette_" + third.id + ".png"]);
    // The silhouette is drawn at half the screen scale and stands on the ground, so its top
    // depends on its height and has to be worked out again for each world's picture.
    EXPECT_DOUBLE_EQ(title->hotel->h, test::MenuFixture::kSilhouetteH * runtime().screen.r_scale * 0.5);
    EXPECT_DOUBLE_EQ(title->hotel->pos.y + title->hotel->h, title->ground->pos.y);
}

TEST_F(TitleScreen, TheTitleStandsAboveTheHotelCentredOnTheScreen) {
    auto title = open();
    const double hotelH = test::MenuFixture::kSilhouetteH * runtime().screen.r_scale * 0.5;
    // Works upwards from the ground: the hotel's height, then a gap of 10 units at screen scale,
    // gives the bottom edge of the name.
    const double bottom = title->ground->pos.y - hotelH - 10.0 * runtime().screen.r_scale;
    EXPECT_DOUBLE_EQ(title->title->pos.y + title->title->h, bottom);
    for (const auto& node : title->title->lines->members) {
        const auto& line = static_cast<const StringObject&>(*node);
        // The line's width includes the trailing blank, which shifts the visible letters off
        // centre, so the last glyph's width is allowed as tolerance.
        EXPECT_NEAR(line.pos.x + line.w / 2.0, 400.0, line.subs.back()->w) << "centred up to its trailing blank";
    }
}

// With glyphs too wide for the 60-unit block the name takes one line per word.
class TitleScreenOfTwoLines : public ::testing::Test {
protected:
    // The fixture member is built before this body runs, so the sprites are there to change, and
    // the tests create the title only afterwards, when the new widths count.
    TitleScreenOfTwoLines() {
        for (auto& [name, glyph] : menus.scene.runtime.sprites["tiles"]) {
            if (name.ends_with("_market_deco_60.png")) {
                glyph->setFrame({0, 0, 8, 8}, 22, 24);
            }
        }
        menus.scene.runtime.sprites["tiles"].erase("32_market_deco_60.png"); // blanks are separators, as in the game
    }
    test::MenuFixture menus{1280, 720};
};

TEST_F(TitleScreenOfTwoLines, PlaySendsOneMessagePerLineAndLeavesTheLettersTumbling) {
    Runtime& rt = menus.scene.runtime;
    // The second world is chosen so that the world screen opens away from its first page. On the
    // first page a missing offset for the letters would not show.
    rt.player->currentWorld = &rt.data->worlds.all()[1];
    rt.player->currentWorldCount = 1;
    auto title = TitleScreenState::create(nullptr);
    menus.show(title);
    const auto& lines = title->title->lines->members;
    ASSERT_EQ(lines.size(), 2u);
    std::size_t glyphs = 0;
    for (const auto& line : lines) {
        glyphs += static_cast<const StringObject&>(*line).subs.size();
    }
    // The title is held by the local pointer, so this reference stays valid after the press has
    // replaced the screen.
    const Object& firstGlyph = *static_cast<const StringObject&>(*lines.front()).subs.front();

    menus.press(*title->playButton);
    auto worldSelect = menus.currentAs<WorldSelectState>();
    ASSERT_TRUE(worldSelect);
    EXPECT_EQ(menus.sent("titlescreen"), std::vector<PdList>(lines.size(), PdList{1.0}));
    std::vector<const DeathSpin*> spins;
    // The letters have to be in the particles of the holder that is current after the press, or
    // they would vanish with the title.
    for (const auto& effect : rt.mainState->particles->members) {
        if (const auto* spin = dynamic_cast<const DeathSpin*>(effect.get())) {
            spins.push_back(spin);
        }
    }
    ASSERT_EQ(spins.size(), glyphs);
    EXPECT_EQ(spins.front()->sprite, firstGlyph.sprite);
    // A spin's pos is its drawn centre.
    EXPECT_DOUBLE_EQ(spins.front()->pos.x, firstGlyph.center().x + 1280.0) << "on the second world's page";
    EXPECT_DOUBLE_EQ(spins.front()->pos.y, firstGlyph.center().y);

    // Letting the effects run must neither change the screen nor carry out the title's old escape
    // action.
    menus.frames(0.5);
    EXPECT_EQ(menus.current(), worldSelect);
    EXPECT_FALSE(rt.bg->quitRequested());
}

TEST_F(TitleScreen, HelpOpensThePageOfTheSiteInTheSettingsOrSaysWhyNot) {
    auto title = open();
    menus.press(*title->helpButton);
    EXPECT_EQ(runtime().bg->openedUrls(),
              (std::vector<std::string>{"https://www.zellmorvo.example/zellmorvo/pc_help/"}));
    EXPECT_EQ(menus.current(), title);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool asked; ///< the opener was handed an address
    };
    // Replaces all the settings with ones read from a record that holds just the address, so no
    // earlier value can stand in for a refused one.
    const auto siteIs = [this](const char* address) {
        auto table = Record::make();
        table->set("help_site_address", address);
        DataLog log;
        runtime().data->settings = GameSettings::fromRecord(*table, log);
    };
    // The cases run in order and what they arrange stays. The failing opener is still installed
    // for the later ones, which therefore have to be refused before it is asked.
    const Case cases[] = {
        {"the opener fails",
         [this] { runtime().bg->setUrlOpener([](const std::string&) {
                      return OpenUrlResult{false, "no browser"};
                  }); },
         true},
        {"not a web address", [&] { siteIs("file:///etc"); }, false},
        {"an address with a blank", [&] { siteIs("https://a b"); }, false},
        {"no address", [this] { runtime().data->settings = GameSettings(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The list of opened addresses grows through the test, so each case looks only at the
        // difference. An address handed to an opener that fails still counts.
        const std::size_t before = runtime().bg->openedUrls().size();
        ::testing::internal::CaptureStdout();
        menus.press(*title->helpButton);
        const std::string console = ::testing::internal::GetCapturedStdout();
        // One line and no more, whatever the reason. Finding the prefix at position 0 means that
        // the line starts with it.
        EXPECT_EQ(std::count(console.begin(), console.end(), '\n'), 1) << console;
        EXPECT_EQ(console.rfind("help page not opened: ", 0), 0u) << console;
        EXPECT_EQ(runtime().bg->openedUrls().size(), before + (c.asked ? 1 : 0));
        EXPECT_EQ(menus.current(), title);
    }
}

TEST(TitleScreenInTheGame, IsTheFirstScreenFromTheSecondFrame) {
    test::GameRun game;
    ASSERT_TRUE(game.core);
    // The first frame still shows something else, so a test that needs the title has to run two.
    game.frame();
    EXPECT_FALSE(game.currentAs<TitleScreenState>());
    game.frame();
    EXPECT_TRUE(game.currentAs<TitleScreenState>());
}

TEST(TitleScreenInTheGame, EscapeQuitsTheGameAfterSaving) {
    // The script presses key 27, escape, at frame 5.
    test::GameRun game("5 key 27\n");
    ASSERT_TRUE(game.core);
    // The limit of 600 lies far beyond the escape, so a count of 5 shows that the loop ended
    // because of the key and not because the limit was reached.
    game.runHost(600);
    EXPECT_EQ(game.core->frame(), 5) << "the frame of the escape was the last";
    EXPECT_TRUE(std::filesystem::exists(game.saveFile())) << "the exit saved the game";
}

} // namespace
} // namespace zm
