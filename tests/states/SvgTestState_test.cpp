/*
 * Shows one vector drawing in a viewer, first created directly and then through the handler for a
 * dropped file. The drop tests start from a level in play or paused and check that the viewer
 * takes the screen, the level's sound and the escape key away from it. A path that can't be shown
 * has to leave the level as it was.
 */
#include "states/SvgTestState.hpp"

#include "core/Camera.hpp"
#include "core/PdVocabulary.hpp"
#include "core/quibGlobal.hpp"
#include "states/EndScreenFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zm {
namespace {

using test::EndScreenFixture;

const std::string kArt = std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/assets/svg_assets/interface/button_play.svg";

TEST(SvgTestState, ShowsTheArtAtTheScreensCentreAtHalfTheScreenScale) {
    EndScreenFixture play;
    const auto viewer = SvgTestState::create(kArt);
    ASSERT_TRUE(viewer && viewer->art && viewer->art->svg);
    EXPECT_DOUBLE_EQ(viewer->art->pos.x, 400.0);
    EXPECT_DOUBLE_EQ(viewer->art->pos.y, 300.0);
    EXPECT_EQ(viewer->art->drawType, DrawType::Svg);
    EXPECT_DOUBLE_EQ(viewer->art->svg->transform().a, 0.5 * play.scene.runtime.screen.r_scale);
}

TEST(SvgTestState, ADropOnALevelInPlayLeavesNothingOfTheLevelLive) {
    EndScreenFixture play;
    play.openLevel("1_1");
    // Lets go of the fixture's own hold on the level, so the test doesn't keep it alive by itself.
    play.level.reset();
    openDroppedFile(play.scene.runtime, kArt);
    EXPECT_TRUE(std::dynamic_pointer_cast<SvgTestState>(play.current()));
    const Camera& camera = *play.scene.runtime.quibG->camera;
    EXPECT_EQ(camera.scroll, Vec2(0, 0)) << "the art stands at the screen's centre";
    EXPECT_DOUBLE_EQ(camera.scale, 1.0);
    // Exactly one stop: none would leave the beat running under the viewer, and two would mean
    // that the level was ended twice.
    EXPECT_TRUE(play.sent(pdmsg::levelStop).size() == 1) << "the level's beat ends";
    const auto viewer = play.current();
    play.escape();
    EXPECT_EQ(play.current(), viewer) << "escape no longer pauses the level";
    play.frame(true);
    EXPECT_EQ(play.current(), viewer) << "the level is not resumed";
}

TEST(SvgTestState, ADropOnAPausedLevelTakesThePausesEscapeToo) {
    EndScreenFixture play;
    play.openLevel("1_1");
    play.escape();
    // Without a pause on screen the drop below would only repeat the case of a level in play.
    ASSERT_TRUE(std::dynamic_pointer_cast<PauseState>(play.current()));
    openDroppedFile(play.scene.runtime, kArt);
    const auto viewer = play.current();
    play.escape();
    EXPECT_EQ(play.current(), viewer) << "escape would have resumed the level under the viewer";
}

TEST(SvgTestState, AFileThatIsNoArtLeavesTheScreenWithOneLineAndASecondDropOpensANewViewer) {
    EndScreenFixture play;
    play.openLevel("1_1");
    const auto level = play.current();
    // The bundle's folder exists but is no drawing, so this goes beyond a missing path, though the
    // console line is the same.
    const std::string folder = std::filesystem::path(ZM_BUNDLE_DIR).string();
    ::testing::internal::CaptureStdout();
    openDroppedFile(play.scene.runtime, folder);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "file not found: " + folder + "\n");
    EXPECT_EQ(play.current(), level);
    // The path has to be refused before the level is told to stop, or a bad drop would silence a
    // level that stays on screen.
    EXPECT_TRUE(play.sent(pdmsg::levelStop).empty()) << "the level plays on";
    openDroppedFile(play.scene.runtime, kArt);
    const auto first = play.current();
    // The viewer is already open here, and the second drop has to replace it even though the path
    // is the same.
    openDroppedFile(play.scene.runtime, kArt);
    EXPECT_NE(play.current(), first);
    EXPECT_TRUE(std::dynamic_pointer_cast<SvgTestState>(play.current()));
}

} // namespace
} // namespace zm
