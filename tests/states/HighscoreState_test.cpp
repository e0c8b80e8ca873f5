/*
 * Checks the high-score screen against a fake platform that records requests and answers them only
 * when told to. The fixture reaches the screen as a player does, through the level selection's
 * leaderboard button, so one request is already waiting when a test begins. Tests then deliver
 * rows and read back the texts and buttons, or press a button and read the next request. The last
 * test builds the screen directly, to measure its layout at several window sizes.
 */
#include "states/HighscoreState.hpp"

#include "core/GradientObject.hpp"
#include "core/Group.hpp"
#include "models/FakePlatform.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/LevelButton.hpp"
#include "states/MenuFixture.hpp"
#include "states/WorldSelectState.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

class Highscores : public ::testing::Test {
protected:
    test::MenuFixture menus;
    std::shared_ptr<testing::FakePlatform> platform = std::make_shared<testing::FakePlatform>();
    std::shared_ptr<LevelSelectState> levels;
    std::shared_ptr<HighscoreState> scores;

    Highscores() {
        menus.scene.runtime.platform = platform;
        // Set before the level selection is created, which opens on this level; the requests below
        // therefore name 1_2.
        menus.scene.runtime.player->lastLevel = "1_2";
        levels = LevelSelectState::create(nullptr);
        menus.show(levels);
        menus.press(*levels->leaderboardButton);
        scores = menus.currentAs<HighscoreState>();
    }

    // Scores fall by one per row from 1000. Names restart at player0 whatever the first rank:
    // rows(11, 11) gives ranks 11 to 21, still with player0 to player10.
    static std::vector<LeaderboardRow> rows(int n, int firstRank = 1) {
        std::vector<LeaderboardRow> out;
        for (int i = 0; i < n; ++i) {
            out.push_back({firstRank + i, "player" + std::to_string(i), 1000LL - i});
        }
        return out;
    }
    // Answers the waiting request, then runs frames long enough for the page buttons to reach
    // their places, which shown() compares exactly.
    void deliver(std::vector<LeaderboardRow> page) {
        platform->rows = std::move(page);
        platform->runCallbacks();
        menus.frames(1.1);
    }
    /// The texts of the result box, in the order laid out: rank, name, score per row.
    std::vector<std::shared_ptr<StringObject>> texts() const {
        std::vector<std::shared_ptr<StringObject>> out;
        for (const auto& member : scores->resultBox->members) {
            out.push_back(std::dynamic_pointer_cast<StringObject>(member));
        }
        return out;
    }
    // Exact equality: a button still on its way to playButtonY counts as not shown.
    bool shown(const FancyButton& b) const { return b.pos.y == scores->playButtonY; }
};

TEST_F(Highscores, TheFirstGlobalPageOfTheChosenLevelIsAskedForAndLoadingShows) {
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->title->string, scores->levelData->name + " Global highscores");
    EXPECT_EQ(scores->levelData->filename, "1_2");
    // The arguments are the level, the mode and the first rank. Mode 0 is global, 1 the player's
    // own scores and 2 friends, as the titles in the paging test bear out.
    EXPECT_EQ(platform->takeCalls(), (std::vector<std::string>{"getScores 1_2 0 1"}));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->string, "LOADING");
    deliver({});
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->string, "No Scores Found");
    EXPECT_FALSE(shown(*scores->nextButton));
    EXPECT_FALSE(shown(*scores->prevButton));
}

TEST_F(Highscores, ANextPageShowsOnlyWhenMoreThanTenRowsArriveAndOneColumnShowsEleven) {
    deliver(rows(10));
    EXPECT_EQ(texts().size(), 30u);
    EXPECT_FALSE(shown(*scores->nextButton)) << "exactly 10 rows";

    // The first answer used up the waiting request, so a new one is needed before rows can arrive
    // again.
    scores->runRequest();
    deliver(rows(12));
    const auto t = texts();
    // Eleven rows of three texts. The next page starts at rank 11, so the eleventh row is seen on
    // both pages.
    ASSERT_EQ(t.size(), 33u) << "the twelfth row comes with the next page";
    EXPECT_TRUE(shown(*scores->nextButton));
    EXPECT_EQ(t[0]->string, "1");
    EXPECT_EQ(t[1]->string, "player0");
    EXPECT_EQ(t[2]->string, "1000");
    EXPECT_EQ(t[0]->tint->a, 100.0) << "the rank is faint";
    EXPECT_EQ(t[30]->pos.x, t[0]->pos.x) << "the eleventh row stays in the column";
    // The unit is measured from the layout itself, 30 units from rank to name, so the checks hold
    // at any scale. With a unit of 2 the scores start 360 pixels right of the ranks, rows are 30
    // apart, and the 410 wide column starts at 195 to be centred on 400.
    const double unit = (t[1]->pos.x - t[0]->pos.x) / 30.0;
    EXPECT_NEAR(t[2]->pos.x - t[0]->pos.x, 180.0 * unit, 1e-9);
    EXPECT_NEAR(t[3]->pos.y - t[0]->pos.y, 15.0 * unit, 1e-9);
    EXPECT_NEAR(t[0]->pos.x + 205.0 * unit / 2.0, 400.0, 1e-9) << "the column is centred";
    EXPECT_LE(t[32]->pos.y + t[32]->h, scores->ground->pos.y) << "the last row stays above the ground band";
}

TEST_F(Highscores, PagesStepByTenAndChangeCyclesTheModesKeepingTheFirstRank) {
    deliver(rows(11));
    platform->takeCalls();
    menus.press(*scores->nextButton);
    EXPECT_EQ(scores->start, 11);
    deliver(rows(11, 11));
    EXPECT_TRUE(shown(*scores->prevButton));

    std::vector<std::string> titles;
    // No rows are delivered between the presses: title and request follow each press at once,
    // without waiting for the earlier answer. The mode runs 0, 1, 2 and back to 0 while the first
    // rank stays 11.
    for (int i = 0; i < 3; ++i) {
        menus.press(*scores->changeButton);
        titles.push_back(scores->title->string);
    }
    const std::string name = scores->levelData->name;
    EXPECT_EQ(titles, (std::vector<std::string>{name + " My highscores", name + " Friends highscores",
                                                name + " Global highscores"}));
    // The titles differ in length, so the position has to be worked out again at each change to
    // stay centred.
    EXPECT_NEAR(scores->title->pos.x + scores->title->w / 2.0, 400.0, 1e-9);
    EXPECT_EQ(platform->takeCalls(), (std::vector<std::string>{"getScores 1_2 0 11", "getScores 1_2 1 11",
                                                               "getScores 1_2 2 11", "getScores 1_2 0 11"}));
    deliver(rows(3, 11));
    menus.press(*scores->prevButton);
    EXPECT_EQ(scores->start, 1);
    EXPECT_EQ(platform->takeCalls(), (std::vector<std::string>{"getScores 1_2 0 1"}));
}

TEST_F(Highscores, BackReturnsToTheVeryLevelSelectionWhichGoesOnToTheWorldSelection) {
    // On the first pass the high scores are already open from the constructor; showing the level
    // selection at the end of the loop lets the second pass open them anew.
    for (const bool secondByEscape : {true, false}) {
        menus.press(*levels->leaderboardButton);
        scores = menus.currentAs<HighscoreState>();
        ASSERT_TRUE(scores);
        menus.escape();
        // Compares pointers: it must be the same level selection object, not a new one.
        EXPECT_EQ(menus.current(), levels);
        EXPECT_EQ(levels->currentLevel->levelData->filename, "1_2");
        if (secondByEscape) {
            menus.escape();
        } else {
            menus.press(*levels->backButton->button);
        }
        EXPECT_TRUE(menus.currentAs<WorldSelectState>()) << (secondByEscape ? "escape" : "back button");
        menus.show(levels);
    }
}

TEST_F(Highscores, RowsArrivingAfterTheScreenWasLeftChangeNothing) {
    // The request is still unanswered here. The fixture's own pointer keeps the left screen alive,
    // so its unchanged texts can be read after the late answer.
    menus.escape();
    deliver(rows(5));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->string, "LOADING");
    EXPECT_FALSE(shown(*scores->prevButton) || shown(*scores->nextButton));
    EXPECT_EQ(menus.current(), levels);
}

TEST(HighscoreLayout, ElevenReadableRowsStayClearOfTheBackButtonAndAboveTheGroundAtEveryWindowShape) {
    for (const auto& [width, height] :
         {std::pair{800, 600}, std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{1280, 1024}}) {
        test::MenuFixture menus(width, height);
        auto platform = std::make_shared<testing::FakePlatform>();
        menus.scene.runtime.platform = platform;
        auto levels = LevelSelectState::create(nullptr);
        auto scores = HighscoreState::create(levels, levels->currentLevel->levelData);
        menus.show(scores);
        for (int i = 0; i < 22; ++i) {
            // Twice the rows that fit, with long names and seven-digit scores, to strain both
            // height and width.
            platform->rows.push_back({i + 1, "a_long_player_name", 9999999});
        }
        platform->runCallbacks();
        const CameraButton& back = *scores->backButton->button;
        ASSERT_EQ(scores->resultBox->members.size(), 33u);
        for (const auto& member : scores->resultBox->members) {
            const auto& text = static_cast<const StringObject&>(*member);
            // A text may sit beside the back button or below it; either one is enough.
            const bool clear = text.pos.y >= back.pos.y + back.h || text.pos.x >= back.pos.x + back.w;
            EXPECT_TRUE(clear) << width << "x" << height << " " << text.string;
            EXPECT_GE(text.pos.y, scores->title->pos.y + scores->title->h) << width << "x" << height;
            EXPECT_LE(text.pos.y + text.h, scores->ground->pos.y) << width << "x" << height;
            EXPECT_LE(text.pos.x + text.w, width) << width << "x" << height;
        }
        // Readable: a row every 5% of the window's height or more (two columns of 11 gave about 4%).
        const auto& first = static_cast<const StringObject&>(*scores->resultBox->members[0]);
        // Index 3 is the rank of the second row, as each row adds three texts. The limit below is
        // 30 pixels at a height of 600.
        const auto& second = static_cast<const StringObject&>(*scores->resultBox->members[3]);
        EXPECT_GE(second.pos.y - first.pos.y, 0.05 * height) << width << "x" << height;
        EXPECT_GE(scores->changeButton->pos.y, scores->ground->pos.y) << "the buttons stand in the ground band";
        // No frames run after the rows arrive, so the button may not have reached its place; its
        // resting height is checked instead.
        EXPECT_LE(scores->playButtonY + scores->nextButton->h, height);
    }
}

} // namespace
} // namespace zm
