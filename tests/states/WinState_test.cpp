/*
 * Checks the win screen from its scoring arithmetic up to the buttons that leave it. A test opens
 * a level, sets its money, wins it and then lets frames pass: the panel slides in for about two
 * seconds, after which the score is worked out and recorded, the click regions exist and the rows
 * count up one by one. The level goes on running underneath, so it can still be lost, and whether
 * the loss comes before or after the scoring moment decides if a score is kept.
 */
#include "states/WinState.hpp"

#include "core/PdVocabulary.hpp"
#include "models/SaveGame.hpp"
#include "objects/StringObject.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zm {
namespace {

using test::EndScreenFixture;

// The score is height plus rounds plus profit times remaining rooms over destroyed rooms plus one,
// rounded down at the end. For the first case that is 51 + 300 + 1000 * 10 / 5 = 2351.
TEST(LevelScore, FiguresAndFormula) {
    // The hotel alone is two rooms (120 design units) tall, whatever the screen.
    EXPECT_EQ(towerHeightFigure(120.0 * 2.5, 2.5), 17);
    EXPECT_EQ(towerHeightFigure(120.0 * 4.0, 4.0), 17);
    EXPECT_EQ(towerHeightFigure(360.0 * 2.5, 2.5), 51);
    EXPECT_EQ(towerHeightFigure(59.0, 1.0), 8); // rounded down

    struct Case {
        LevelFigures figures;
        long long score;
    };
    const Case cases[] = {
        {{51, 1000.0, 4, 10, 300}, 2351}, {{17, 500.0, 0, 1, 0}, 517}, // nothing destroyed divides by one
        {{17, 10.5, 0, 1, 0}, 27},                                     // fractional money is rounded down with the sum
        {{17, 1000.0, 3, 0, 12}, 29},                                  // no room left keeps only height and rounds
        {{0, 7.0, 2, 1, 0}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelScore(c.figures), c.score) << c.figures.profit << " " << c.figures.destroyed;
    }
}

// Hue is a fraction of a full turn, so whole turns drop out and -0.25 equals 0.75. Channels are
// cut to whole numbers rather than rounded: half of 255 gives 127.
TEST(HSVtoRGB, SectorsAndWrapping) {
    struct Case {
        double h, s, v;
        RGB rgb;
    };
    const Case cases[] = {
        {0.0, 1.0, 1.0, {255, 0, 0}},           {1.0 / 3.0, 1.0, 1.0, {0, 255, 0}},
        {2.0 / 3.0, 1.0, 1.0, {0, 0, 255}},     {1.0 / 12.0, 1.0, 1.0, {255, 127, 0}},
        {0.75, 1.0, 1.0, {127, 0, 255}},        {-0.25, 1.0, 1.0, {127, 0, 255}},
        {1.25, 0.5, 1.0, {191, 255, 127}},      {0.5, 0.0, 0.5, {127, 127, 127}},
        {11.0 / 12.0, 1.0, 1.0, {255, 0, 127}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HSVtoRGB(c.h, c.s, c.v), c.rgb) << c.h << " " << c.s << " " << c.v;
    }
}

TEST(WinState, CountsTheRowsUpOneAfterAnotherAndKeepsTheBestScore) {
    EndScreenFixture play;
    play.openLevel("1_1");
    int saves = 0;
    // Replacing the save handler turns saves into a count and keeps the test from writing a file.
    play.scene.runtime.saveHandler = [&] { ++saves; };
    play.level->moneyController->setAmount(3.0);
    auto win = play.win();
    ASSERT_TRUE(win);
    EXPECT_EQ(play.sent(pdmsg::levelWon).size(), 1u);
    const int savesAtWin = saves; // the unlocks

    play.frames(1.9);
    EXPECT_FALSE(win->scored); // still sliding in
    play.frames(0.3);
    ASSERT_TRUE(win->scored);
    EXPECT_TRUE(win->regionsMade);
    EXPECT_EQ(win->figures.height, 17);
    EXPECT_EQ(win->figures.profit, 3.0);
    EXPECT_EQ(win->figures.remaining, 1);
    // Height 17 plus 3 of profit times one remaining room, with nothing destroyed: 17 + 3 * 1 / 1
    // = 20.
    EXPECT_EQ(win->score, 20);
    EXPECT_TRUE(win->newHighScore);
    EXPECT_EQ(play.scene.runtime.player->highscores.get("1_1"), 20);
    // A new best is saved once, when the score is made and not when the rows finish counting.
    EXPECT_EQ(saves, savesAtWin + 1);
    ASSERT_EQ(win->rows.size(), 6u);
    EXPECT_EQ(win->rows.back()->label->string, "New High Score");
    EXPECT_FALSE(win->rows[1]->value->exists); // waits for the row before it

    // Long enough for all six rows, since each starts only when the one before it is done.
    play.frames(7.0);
    const std::vector<std::string> shown{"17", "3", "0", "1", "0", "20"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(win->rows[i]->value->string, shown[i]) << i;
    }
    // Every whole number on the way up is one message: 17 + 3 + 0 + 1 + 0 + 20.
    EXPECT_EQ(play.sent(pdmsg::scoreCounter).size(), 41u);
    EXPECT_EQ(play.scene.runtime.player->leaderboards.find("1_1")->value, 20);
    EXPECT_EQ(play.sent(pdmsg::levelWon).size(), 1u); // won once, though the level kept running
}

// The panel scales with the window's height and text with its width: on wide windows the rows must still fit
// on the screen, each label clear of its value, and stand on the panel unless their figures are too wide for it.
TEST(WinState, TheRowsStayOnScreenAndOnThePanelAtEveryWindowShape) {
    // Four aspect ratios, from wide to upright, each with a short and a very long money figure.
    for (const auto& [width, height] : {std::pair{800, 600}, {1920, 1080}, {1280, 1024}, {640, 960}}) {
        for (const double money : {300.0, 123456789.0}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " $" + std::to_string(money));
            EndScreenFixture play(width, height);
            play.openLevel("1_1");
            play.level->moneyController->setAmount(money);
            auto win = play.win();
            ASSERT_TRUE(win);
            play.frames(9.0);
            ASSERT_EQ(win->rows.size(), 6u);
            const Object& panel = *win->panel;
            // The nine digit figure may reach beyond the panel, so for it the side limits are the
            // window's edges instead.
            const bool onPanel = money < 1000.0;
            for (const auto& row : win->rows) {
                const StringObject& label = *row->label;
                const StringObject& value = *row->value;
                EXPECT_GE(label.pos.x, onPanel ? panel.pos.x : 0.0) << label.string;
                EXPECT_LT(label.pos.x + label.w, value.pos.x) << label.string;
                EXPECT_LE(value.pos.x + value.w, onPanel ? panel.pos.x + panel.w : width) << label.string;
                // The panel may itself reach below the window, so the lower limit is whichever of
                // the two ends first.
                EXPECT_LE(value.pos.y + value.h, std::min(panel.pos.y + panel.h, static_cast<double>(height)));
            }
            EXPECT_LE(win->title->w, panel.w);
        }
    }
}

TEST(WinState, AnEqualScoreIsNoNewBestButStillReachesTheLeaderboard) {
    EndScreenFixture play;
    play.openLevel("1_1");
    play.level->moneyController->setAmount(3.0);
    // The same 20 points this level is about to score, so the comparison is an exact tie.
    play.scene.runtime.player->highscores.set("1_1", 20);
    int saves = 0;
    play.scene.runtime.saveHandler = [&] { ++saves; };
    auto win = play.win();
    const int savesAtWin = saves;
    play.frames(2.5);
    ASSERT_TRUE(win->scored);
    EXPECT_FALSE(win->newHighScore);
    EXPECT_EQ(win->rows.back()->label->string, "Score");
    // Without a new best there is nothing more to save after the unlocks made by the win itself.
    EXPECT_EQ(saves, savesAtWin);
    EXPECT_EQ(play.scene.runtime.player->leaderboards.find("1_1")->value, 20);
}

TEST(WinState, TheNewBestLabelRunsABandOfHues) {
    EndScreenFixture play;
    play.openLevel("1_1");
    auto win = play.win();
    play.frames(2.5);
    ASSERT_TRUE(win->hueLabel);
    // Read after the last frame, because the colours depend on the time of the frame that set
    // them.
    const double c = play.scene.runtime.quibG->last_t;
    // Each letter lies 1/15 of a turn behind the one before it, and the whole band turns once
    // while the time grows by 2. Early on the hue is negative, so this relies on the conversion
    // wrapping.
    const RGB first = HSVtoRGB(-1.0 / 15.0 + c / 2.0, 0.5, 1.0);
    const RGB third = HSVtoRGB(-3.0 / 15.0 + c / 2.0, 0.5, 1.0);
    EXPECT_EQ(win->hueLabel->subs[0]->tint->r, first.r);
    EXPECT_EQ(win->hueLabel->subs[0]->tint->g, first.g);
    EXPECT_EQ(win->hueLabel->subs[2]->tint->b, third.b);
}

TEST(WinState, TheLevelKeepsPlayingUnderThePanelAndEscapeDoesNothing) {
    EndScreenFixture play;
    play.openLevel("1_1");
    auto probe = play.level->add(std::make_shared<test::UpdateProbe>());
    auto win = play.win();
    const int updates = probe->updates;
    const std::size_t beats = play.sent(pdmsg::monoMode).size();
    play.frames(0.5, true);
    // Half a second must bring at least 29 updates; the bound is a minimum, so an additional frame
    // does no harm.
    EXPECT_GE(probe->updates, updates + 29);
    EXPECT_GE(play.sent(pdmsg::monoMode).size(), beats + 29);
    play.escape();
    EXPECT_EQ(play.current(), win);
}

TEST(WinState, ALossUnderThePanelScoresNothingAndShowsTheLoseScreen) {
    EndScreenFixture play;
    play.openLevel("1_1");
    auto win = play.win();
    play.frames(0.5);
    // Half a second in, the panel is still sliding and no score has been made.
    play.level->rootRoom->kill();
    play.frame();
    ASSERT_TRUE(std::dynamic_pointer_cast<LoseState>(play.current()));
    win.reset(); // only its pending tweens hold it now
    // Plays past the moment at which the score would have been made, so a tween that still fired
    // would show up in the records below.
    play.frames(3.0);
    EXPECT_FALSE(play.scene.runtime.player->highscores.contains("1_1"));
    EXPECT_EQ(play.scene.runtime.player->leaderboards.find("1_1"), nullptr);
    EXPECT_TRUE(play.sent(pdmsg::scoreCounter).empty());
    EXPECT_EQ(play.sent(pdmsg::levelLose).size(), 1u);
}

TEST(WinState, ALossAfterTheScoreKeepsIt) {
    EndScreenFixture play;
    play.openLevel("1_1");
    auto win = play.win();
    play.frames(2.5);
    ASSERT_TRUE(win->scored);
    play.level->rootRoom->kill();
    play.frames(1.0);
    EXPECT_TRUE(std::dynamic_pointer_cast<LoseState>(play.current()));
    // The score was recorded when the panel arrived, so the later loss has nothing left to cancel.
    EXPECT_EQ(play.scene.runtime.player->highscores.get("1_1"), win->score);
}

TEST(WinState, ASaveThatFailsDoesNotStopTheLevelEnding) {
    EndScreenFixture play;
    Runtime& rt = play.scene.runtime;
    // A documents folder below a plain file cannot be made.
    const std::filesystem::path blocker = std::filesystem::path(ZM_BUILD_DIR) / "win_save_blocker";
    std::ofstream(blocker) << "not a folder";
    rt.docRoot = (blocker / "docs").string() + "/";
    // The real save routine is used here, so the failure arises in the file system and passes
    // through the same handler as in play.
    rt.saveHandler = [&rt] { saveGame(rt); };
    play.openLevel("1_1");
    auto win = play.win();
    play.frames(2.5);
    EXPECT_TRUE(win->regionsMade);
    // The best score stays in the player's data although it could not be written.
    EXPECT_TRUE(rt.player->highscores.contains("1_1"));
    std::filesystem::remove(blocker);
}

TEST(WinState, ReplayAndLevelSelectionFromTheRegions) {
    EndScreenFixture play;
    auto first = play.openLevel("1_1");
    auto win = play.win();
    play.press(10.0, 10.0); // nothing there yet
    play.frames(2.5);
    play.pressBox(*win->panel, win->panelScale, "replaybutton");
    auto replay = std::dynamic_pointer_cast<PlayState>(play.current());
    ASSERT_TRUE(replay);
    // Replaying builds a new play state from equal wave data instead of rewinding the finished
    // one.
    EXPECT_NE(replay, first);
    EXPECT_EQ(replay->waveData, first->waveData);

    // The fixture's level is switched by hand so that the second win is the replay's.
    play.level = replay;
    win = play.win();
    play.frames(2.5);
    play.pressBox(*win->panel, win->panelScale, "levelselectbutton");
    // One request in all, so the replay button did not go through the menus.
    EXPECT_EQ(play.menus.asked, (std::vector<std::string>{"level selection"}));
}

} // namespace
} // namespace zm
