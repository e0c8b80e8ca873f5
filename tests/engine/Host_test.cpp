/*
 * Runs the host loop and the headless graphics object without a window, then inspects what they
 * recorded. ScriptedGame logs each call, clears the sheet in update and puts one tile on it in
 * draw; the renderer holds the same sheet, so that tile ends up in the RecordingBackend's last
 * frame. Public fields on the game choose how a run ends: by frame limit, by quit or by SIGTERM.
 * The last two tests use quibGraphics alone.
 */
#include "engine/Host.hpp"

#include "engine/EngineCallbacks.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/quibGraphics.hpp"

#include "DrawTestHelpers.hpp"

#include <csignal>
#include <cstdlib>

namespace zm {
namespace {

using test::makeSheet;
using test::makeSprite;

/// A game that queues one tile per frame at x = frame number and records what the host asked of it.
class ScriptedGame final : public EngineCallbacks {
public:
    ScriptedGame(quibGraphics& graphics, std::shared_ptr<quibSpriteSheet> sheet)
        : graphics_(graphics), sheet_(std::move(sheet)) {}

    // Its size doubles as the frame number, since update adds one entry before draw reads it.
    std::vector<double> updates;
    std::vector<std::string> order;
    int exits = 0;
    // Zero means the game does not ask to quit.
    long quitAtFrame = 0;
    bool raiseAtFrame2 = false;
    bool stuckAfterRaise = false; ///< the frame that raised never ends

    void update(double tMs) override {
        updates.push_back(tMs);
        order.push_back("update");
        // Without this the tiles would pile up, and the third frame would hold three instead of
        // one.
        sheet_->clear();
        if (raiseAtFrame2 && updates.size() == 2) {
            // raise() returns only after a handler has run, so the stop request is already in
            // place when the loop below starts.
            std::raise(SIGTERM);
            // The volatile flag keeps the compiler from assuming that this empty loop ends. When
            // stuckAfterRaise is false it is skipped.
            for (volatile bool forever = stuckAfterRaise; forever;) {
            }
        }
    }
    void draw() override {
        order.push_back("draw");
        sheet_->addTile(sprite_, static_cast<double>(updates.size()), 0, 0, 0, 255, 255, 255, 255);
        graphics_.setDebugLine("frame " + std::to_string(updates.size()));
        if (quitAtFrame != 0 && static_cast<long>(updates.size()) == quitAtFrame) {
            graphics_.quit();
        }
    }
    void exit() override { ++exits; }

private:
    quibGraphics& graphics_;
    std::shared_ptr<quibSpriteSheet> sheet_;
    quibSprite sprite_ = makeSprite(0, 0, 4, 4);
};

class HostTest : public testing::Test {
protected:
    // Declared before game, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<quibGraphics> graphics = quibGraphics::headless();
    std::shared_ptr<quibSpriteSheet> sheet = makeSheet();
    quibRenderer renderer;
    ScriptedGame game{*graphics, sheet};

    void SetUp() override {
        renderer.setSpriteSheet(sheet);
        graphics->setBackgroundColor(30, 30, 30);
    }
    // The cast is unchecked and relies on headless() using a RecordingBackend.
    const RecordedFrame& lastFrame() { return static_cast<RecordingBackend&>(graphics->backend()).lastFrame(); }
};

TEST_F(HostTest, RunsTheFrameLimitWithAFixedStepAndRendersAfterEachDraw) {
    HostOptions options;
    options.frames = 3;
    options.paced = false;
    EXPECT_EQ(runHost(*graphics, renderer, game, options), 0);
    // Stops the test here on a wrong count, because the loop below indexes three entries.
    ASSERT_EQ(game.updates.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Time is counted from the end of the first step: 16.67 ms, 33.33 ms, then 50 ms.
        EXPECT_DOUBLE_EQ(game.updates[i], (i + 1) * 1000.0 / 60.0);
    }
    EXPECT_EQ(game.order, (std::vector<std::string>{"update", "draw", "update", "draw", "update", "draw"}));
    EXPECT_EQ(game.exits, 1);
    const RecordedFrame& frame = lastFrame();
    EXPECT_EQ(frame.number, 3);
    EXPECT_EQ(frame.background, quibColor(30, 30, 30));
    EXPECT_EQ(frame.debugLine, "frame 3");
    ASSERT_EQ(frame.allTiles().size(), 1u); // the sheet was cleared by the update, then filled by the draw
    // The x position is the frame number, so 3 proves that the tile came from the third draw.
    EXPECT_EQ(frame.allTiles()[0][kTopLeft].x, 3.0f);
}

TEST_F(HostTest, QuitEndsTheRunAfterTheFrameAndExitRunsOnce) {
    game.quitAtFrame = 2;
    HostOptions options;
    options.paced = false;
    EXPECT_EQ(runHost(*graphics, renderer, game, options), 0);
    EXPECT_EQ(game.updates.size(), 2u);
    EXPECT_EQ(lastFrame().number, 2); // the quitting frame is still shown
    EXPECT_EQ(game.exits, 1);
}

TEST_F(HostTest, TerminationSignalRunsExitOnceAndQuits) {
    game.raiseAtFrame2 = true;
    HostOptions options;
    options.paced = false;
    // A backstop: if the stop request went unnoticed, the run would end after 100 frames and fail
    // the count below.
    options.frames = 100;
    EXPECT_EQ(runHost(*graphics, renderer, game, options), 0);
    EXPECT_EQ(game.updates.size(), 2u); // the frame under way finishes; no new one starts
    EXPECT_EQ(game.exits, 1);
}

TEST_F(HostTest, AFrameThatNeverEndsDoesNotHoldTheGameAfterATerminationSignal) {
    game.raiseAtFrame2 = true;
    game.stuckAfterRaise = true;
    HostOptions options;
    options.paced = false;
    // EXPECT_EXIT runs the host in a child process, so its exit does not end the test program. The
    // status must be 128 + 15 = 143 from a real exit; death by the signal itself would not match.
    EXPECT_EXIT(runHost(*graphics, renderer, game, options), ::testing::ExitedWithCode(128 + SIGTERM),
                "the frame did not end within a second of the stop signal");
}

TEST_F(HostTest, ScreenshotWithoutAWindowFailsWithAMessage) {
    HostOptions options;
    options.frames = 1;
    options.paced = false;
    options.screenshot = "/tmp/zm_never_written.png";
    // Capturing has to start before the run, and GetCapturedStderr() ends it, so the text can be
    // fetched only once.
    testing::internal::CaptureStderr();
    EXPECT_EQ(runHost(*graphics, renderer, game, options), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zm_never_written.png"), std::string::npos);
    // A failed run still gives the game its one exit call.
    EXPECT_EQ(game.exits, 1);
}

TEST(quibGraphics, HeadlessContextRecordsPagesWindowShapeAndQuit) {
    auto graphics = quibGraphics::headless(320, 480);
    EXPECT_EQ(graphics->getWidth(), 320);
    EXPECT_EQ(graphics->getMillis(), 0.0);
    graphics->clock().beginFrame();
    graphics->clock().beginFrame();
    // The headless clock moves only with beginFrame(): two frames make 33.33 ms, however long the
    // test takes.
    EXPECT_DOUBLE_EQ(graphics->getMillis(), 2000.0 / 60.0);
    graphics->setWindowShape(1024, 768);
    EXPECT_EQ(graphics->getHeight(), 768);
    graphics->setFullScreen(true);
    graphics->setWindowShape(800, 600); // ignored in full screen
    EXPECT_EQ(graphics->getWidth(), 1024);
    EXPECT_TRUE(graphics->openURL("https://example.invalid/zellmorvo/pc_help/").ok);
    EXPECT_EQ(graphics->openedUrls().size(), 1u);
    EXPECT_FALSE(graphics->openURL("").ok);
    // From here the custom opener decides, and its result, error text included, comes back from
    // openURL.
    graphics->setUrlOpener([](const std::string& url) { return OpenUrlResult{false, "no browser for " + url}; });
    const OpenUrlResult failed = graphics->openURL("https://example.invalid/");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, "no browser for https://example.invalid/");
    EXPECT_FALSE(graphics->quitRequested());
    graphics->quit();
    EXPECT_TRUE(graphics->quitRequested());
}

TEST(quibGraphics, WithoutAPageOpenerOnThePathOpeningFailsAndSaysWhy) {
    // Built directly, not through headless(), whose openURL succeeds by recording the address.
    quibGraphics graphics(std::make_unique<RecordingBackend>(), std::make_unique<FixedStepClock>());
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/nonexistent", 1);
    const OpenUrlResult opened = graphics.openURL("https://example.invalid/");
    ::setenv("PATH", path.c_str(), 1);
    // Checked only after PATH is put back, since the variable is shared by the whole process.
    EXPECT_FALSE(opened.ok);
    EXPECT_NE(opened.error.find("xdg-open is not installed"), std::string::npos) << opened.error;
}

} // namespace
} // namespace zm
