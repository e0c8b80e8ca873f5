/*
 * Tests the way from a level to its pause screen and on: back to the level, to a replay, to level
 * selection or to another screen. The pause screen replaces the level as the current screen but
 * keeps it alive for resuming, so the level's updates stand still while the tweener goes on. Each
 * step also sends a message to the Pd receiver, and the tests compare the recorded order of
 * pauses, resumes and stops. Escape goes to whichever screen is current.
 */
#include "states/PauseState.hpp"

#include "core/PdVocabulary.hpp"
#include "objects/StringObject.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::EndScreenFixture;

// The pause, resume and stop messages in the order sent, with the rest left out. The first element
// of a list is its selector.
std::vector<std::string> selectors(const EndScreenFixture& play) {
    std::vector<std::string> out;
    for (const PdList& list : play.recording->listsTo(PdLink::receiver)) {
        const std::string s(list[0].asSymbol());
        if (s == pdmsg::levelPause || s == pdmsg::unPause || s == pdmsg::levelStop) {
            out.push_back(s);
        }
    }
    return out;
}

TEST(PauseState, PausingThreeTimesSendsThreePausesAndMakesTheLabelsOnce) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    auto pause = level->moneyController->pauseState;
    ASSERT_TRUE(pause);
    // Three rounds must leave three labels; building them at each opening would leave nine.
    for (int i = 0; i < 3; ++i) {
        level->moneyController->pausebutton_callback();
        EXPECT_EQ(play.current(), pause);
        play.frame();
        pause->closebutton_callback();
        EXPECT_EQ(play.current(), level);
    }
    EXPECT_EQ(selectors(play),
              (std::vector<std::string>{"levelPause", "unPause", "levelPause", "unPause", "levelPause", "unPause"}));
    ASSERT_EQ(pause->labels.size(), 3u);
    EXPECT_EQ(pause->labels[0]->string, "resume");
    EXPECT_EQ(pause->labels[2]->string, "menu");
    // Each label stands on the top-left corner of its box on the scaled, centred panel.
    const IdBox& box = level->pauseSvgData.at("replay");
    // Boxes are in the panel art's own units: a left edge of 100 at scale 0.5 on a panel at x = 50
    // puts the label at 100. For y only the scale counts.
    EXPECT_DOUBLE_EQ(pause->labels[1]->pos.x, box.minX * pause->panelScale + pause->panel->pos.x);
    EXPECT_DOUBLE_EQ(pause->labels[1]->pos.y, box.minY * pause->panelScale);
}

TEST(PauseState, LabelsGrowWithThePanelAtEveryWindowShape) {
    // At 4:3 the labels are 0.5 in r_scale units; elsewhere they keep their size on the panel.
    double perPanel = 0.0;
    // 800 x 600 has to come first, because it sets the value the 16:9 and 5:4 windows are compared
    // with.
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}, std::pair{1280, 1024}}) {
        EndScreenFixture play(width, height);
        auto level = play.openLevel("1_1");
        level->moneyController->pausebutton_callback();
        play.frame();
        const auto& pause = *level->moneyController->pauseState;
        ASSERT_EQ(pause.labels.size(), 3u);
        const double r = play.scene.runtime.screen.r_scale;
        if (width == 800) {
            EXPECT_DOUBLE_EQ(pause.labels[0]->multiplier, 0.5 * r * 0.5);
            perPanel = pause.labels[0]->h / pause.panelScale;
        }
        // Dividing by the panel's scale gives the label's height in panel units, which must not
        // depend on the window.
        EXPECT_NEAR(pause.labels[0]->h / pause.panelScale, perPanel, 1e-9) << width << "x" << height;
    }
}

TEST(PauseState, EscapePausesResumesAndPausesAgain) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    auto pause = level->moneyController->pauseState;
    play.escape();
    EXPECT_EQ(play.current(), pause);
    // This escape is answered by the pause screen, the next by the level again, which works only
    // if resuming has renewed the level's key subscription.
    play.escape();
    EXPECT_EQ(play.current(), level);
    play.escape();
    EXPECT_EQ(play.current(), pause);
    EXPECT_EQ(selectors(play), (std::vector<std::string>{"levelPause", "unPause", "levelPause"}));
}

TEST(PauseState, APauseStopsTheLevelItsBeatsAndWavesButNotTweens) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    // Without running waves the wave time would stand still anyway and prove nothing about the
    // pause.
    level->waveController->startWaves();
    auto probe = level->add(std::make_shared<test::UpdateProbe>());
    auto tweened = std::make_shared<double>(0.0);
    play.frames(0.25, true);
    const int updates = probe->updates;
    const double waveTime = level->waveController->time;
    const std::size_t beats = play.sent(pdmsg::monoMode).size();

    play.escape();
    // Added after the pause began and 0.5 s long, so within the next second it can only reach 1.0
    // if tweens run on.
    play.scene.runtime.tweener->addTween(tweened, {{tweened.get(), 1.0}}, TweenOptions{0.5, "easeNone"});
    play.frames(1.0, true);
    // Exact equality: not a single update may reach the level while it is paused.
    EXPECT_EQ(probe->updates, updates);
    EXPECT_EQ(level->waveController->time, waveTime);
    EXPECT_EQ(play.sent(pdmsg::monoMode).size(), beats);
    EXPECT_DOUBLE_EQ(*tweened, 1.0);

    play.escape();
    play.frames(0.25, true);
    // Growth after resuming shows that the counts stood still because of the pause and not because
    // the probe or the beats had ended.
    EXPECT_GT(probe->updates, updates);
    EXPECT_GT(play.sent(pdmsg::monoMode).size(), beats);
}

TEST(PauseState, ReplayStartsTheSameLevelAfreshWhoseEscapePausesIt) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    auto oldPause = level->moneyController->pauseState;
    play.escape();
    play.frame();
    play.pressBox(*oldPause->panel, oldPause->panelScale, "replaybutton");
    auto replay = std::dynamic_pointer_cast<PlayState>(play.current());
    ASSERT_TRUE(replay);
    EXPECT_NE(replay, level);
    // A new play screen on the same wave data; the level file is not turned into a second record.
    EXPECT_EQ(replay->waveData, level->waveData);
    // A replay ends the paused level with levelStop and sends no unPause first.
    EXPECT_EQ(selectors(play), (std::vector<std::string>{"levelPause", "levelStop"}));
    // Drops the test's own references to the old level and its pause screen, so that nothing here
    // keeps them alive when the next escape arrives.
    level.reset();
    play.level.reset();
    oldPause.reset();
    play.frame();

    play.escape(); // the old pause screen has gone and answers nothing
    EXPECT_EQ(play.current(), replay->moneyController->pauseState);
}

TEST(PauseState, LevelSelectionStopsTheLevel) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    auto pause = level->moneyController->pauseState;
    play.escape();
    pause->levelselectbutton_callback();
    EXPECT_EQ(play.menus.asked, (std::vector<std::string>{"level selection"}));
    EXPECT_EQ(selectors(play), (std::vector<std::string>{"levelPause", "levelStop"}));
    play.escape(); // a screen that has been left takes no keys
    // Still the two messages from before: the escape reached neither the pause screen nor the
    // level.
    EXPECT_EQ(selectors(play).size(), 2u);
}

TEST(PauseState, ALevelPausedAndReplacedByAnyOtherScreenIsFreed) {
    EndScreenFixture play;
    std::weak_ptr<PlayState> weak = play.openLevel("1_1");
    // With the fixture's reference gone, only the game's own objects keep the level alive.
    play.level.reset();
    play.escape();
    ASSERT_FALSE(weak.expired()); // the pause screen shows it
    // Level and pause screen hold each other, so leaving the pause screen has to break that circle
    // or the level would never be freed.
    play.scene.runtime.mainState->changeState(std::make_shared<Group>());
    // Tasks still waiting may hold the level as well; two rounds let them run to their end.
    play.scene.runtime.runningCoroutines.resumeAll();
    play.scene.runtime.runningCoroutines.resumeAll();
    EXPECT_TRUE(weak.expired());
}

TEST(PauseState, ALabelWithoutItsBoxIsReported) {
    EndScreenFixture play;
    auto level = play.openLevel("1_1");
    // Removed before the first opening, since that is when the labels are made from their boxes.
    level->pauseSvgData.erase("menu");
    testing::internal::CaptureStdout();
    level->moneyController->pausebutton_callback();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("pause screen menu not found"), std::string::npos);
    // A missing box costs only its own label; the other two are still made.
    EXPECT_EQ(level->moneyController->pauseState->labels.size(), 2u);
}

} // namespace
} // namespace zm
