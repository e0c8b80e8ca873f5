/*
 * Exercises start-up, the frame loop, screen changes and sprite loading without a window or an
 * audio device. The fixture writes a bundle to disk and starts a Core on headless graphics, and
 * frame() then runs one clock tick, update and draw. Probe screens write what reaches them to a
 * log shared with the fixture, so tests can compare the exact order of calls. The title screen
 * arrives only in the second frame, so tests that need it run two frames first. The sprite and
 * frame list tests call the loaders directly, without a Core.
 */
#include "core/Core.hpp"

#include "FixtureBundle.hpp"
#include "core/FrameList.hpp"
#include "core/SpriteLoader.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "engine/RecordingBackend.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibSprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace zm {

namespace {

// A clock the test moves by hand.
class ManualClock final : public FrameClock {
public:
    // Does nothing, so the time changes only when a test writes ms.
    void beginFrame() override {}
    double now() const override { return ms; }
    double ms = 0.0;
};

// A screen that records what reaches it.
class ProbeScreen : public Group {
public:
    // The log is held by reference and must outlive the screen. The name goes in front of each
    // entry and tells screens apart.
    explicit ProbeScreen(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // The overrides only log and do not call Group, so members added to a probe would not be
    // updated, synced or drawn.
    void update() override { log_.push_back(name_ + " update"); }
    void sync() override { log_.push_back(name_ + " sync"); }
    void draw() override { log_.push_back(name_ + " draw"); }
    bool touchDown(double, double, int) override {
        log_.push_back(name_ + " down");
        return true;
    }
    // Logs x as a whole number, which lets a test give each drag its own x and see which ones came
    // through.
    bool touchMoved(double x, double, int id) override {
        log_.push_back(name_ + " move " + std::to_string(static_cast<int>(x)) + " " + std::to_string(id));
        return true;
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

struct CoreFixture : ::testing::Test {
    testing::FixtureBundle bundle;
    std::shared_ptr<quibGraphics> graphics = quibGraphics::headless(800, 600);
    std::vector<std::string> log;
    std::shared_ptr<PdLink> pd;
    std::string logPath;

    // Uses the graphics, pd and logPath that the fixture holds at the time, so a test that changes
    // them must do so before this call. Returns null on failure, with the reason in error. The
    // title lambda captures the fixture and runs in a later frame, not here.
    std::unique_ptr<Core> start(std::string* error = nullptr) {
        CoreOptions options;
        options.bundleRoot = bundle.root();
        options.audio.noAudio = true;
        options.pd = pd;
        options.logMessagesPath = logPath;
        options.titleScreen = [this] { return std::make_shared<ProbeScreen>(log, "title"); };
        return Core::start(graphics, std::move(options), error);
    }
    void frame(Core& core) {
        // The clock moves first so that getMillis() gives the time of this frame.
        graphics->clock().beginFrame();
        core.update(graphics->getMillis());
        core.draw();
    }
};

} // namespace

TEST_F(CoreFixture, MissingAtlasStopsStartUpAndNamesTheFile) {
    // Writes the tiles atlas alone, which leaves the enemies image missing.
    bundle.addAtlas("tiles", {"white.png"});
    std::string error;
    EXPECT_EQ(start(&error), nullptr);
    EXPECT_NE(error.find("enemies@2x.png"), std::string::npos) << error;
}

// The enemies atlas decodes on a worker thread; the decoder's error there must not outlive the thread (the
// sanitized run checks for leaks at exit).
TEST_F(CoreFixture, ACorruptAtlasStopsStartUpAndNamesTheFile) {
    bundle.addStartupAtlases();
    // root() ends in a slash, so paths are made by plain appending.
    const std::string image = bundle.root() + "zellMorvo_/assets/enemies@2x.png";
    std::filesystem::resize_file(image, 40); // a sound header, then the image data cut short
    std::string error;
    EXPECT_EQ(start(&error), nullptr);
    EXPECT_NE(error.find("cannot load texture " + image + ": "), std::string::npos) << error;
}

TEST_F(CoreFixture, TitleScreenArrivesAtTheEndOfTheSecondUpdate) {
    bundle.addStartupAtlases();
    auto core = start();
    ASSERT_NE(core, nullptr);
    std::vector<std::string> steps;
    core->onStep = [&](std::string_view s) { steps.emplace_back(s); };

    frame(*core);
    // The list fixes the order of the stages within one update. The log is still empty because no
    // screen exists yet.
    EXPECT_EQ(steps, (std::vector<std::string>{"sheets cleared", "tweens", "atlas update", "mainState", "quibG",
                                               "physics", "particles", "beat", "tasks", "window shape"}));
    EXPECT_TRUE(log.empty());
    core->pointerPressed(10, 10, 0); // reaches the empty holder and does nothing
    frame(*core);
    // Made by the task after the screen update, so it is drawn before it is ever updated.
    EXPECT_EQ(log, (std::vector<std::string>{"title draw"}));
    frame(*core);
    EXPECT_EQ(log, (std::vector<std::string>{"title draw", "title update", "title draw"}));
    // The task that opened the title screen has finished and has been removed from the list.
    EXPECT_EQ(core->runtime().runningCoroutines.size(), 0u);
}

TEST_F(CoreFixture, AFirstScreenThatCannotBeBuiltGivesWayToTheFallbackOrQuits) {
    bundle.addStartupAtlases();
    // Both passes share one graphics object, so the pass that expects no quit request comes first.
    for (const bool withFallback : {true, false}) {
        SCOPED_TRACE(withFallback);
        CoreOptions options;
        options.bundleRoot = bundle.root();
        options.audio.noAudio = true;
        options.titleScreen = []() -> std::shared_ptr<SceneNode> { throw std::runtime_error("no such level"); };
        if (withFallback) {
            options.fallbackScreen = [this] { return std::make_shared<ProbeScreen>(log, "title"); };
        }
        auto core = Core::start(graphics, std::move(options), nullptr);
        // Start-up itself succeeds, because the screen is built later by a task; the exception
        // only comes up once frames run.
        ASSERT_NE(core, nullptr);
        ::testing::internal::CaptureStdout();
        frame(*core);
        // The first screen is opened at the end of the second update, so one frame would not be
        // enough.
        frame(*core);
        const std::string console = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(console.find("couldn't open the first screen: no such level\n"), std::string::npos) << console;
        EXPECT_EQ(dynamic_cast<ProbeScreen*>(core->runtime().mainState->substate.get()) != nullptr, withFallback);
        EXPECT_EQ(graphics->quitRequested(), !withFallback) << "no screen without controls is left to sit on";
    }
}

TEST_F(CoreFixture, OnlyTheFirstDragOfEachFingerPassesPerFrame) {
    bundle.addStartupAtlases();
    auto core = start();
    frame(*core);
    frame(*core);
    log.clear();
    // The second drag of finger 0 in the same frame is dropped and not kept for the next one, so x
    // = 2 does not show up in the log.
    core->pointerDragged(1, 0, 0);
    core->pointerDragged(2, 0, 0);
    frame(*core);
    // One dragging finger leaves the debug line empty; the count appears below once a second
    // finger drags.
    EXPECT_EQ(graphics->debugLine(), "");
    // A new frame lets finger 0 through again, and finger 1 is counted on its own. So 3 and 4
    // pass, while 5 is the second drag of finger 0 and is dropped.
    core->pointerDragged(3, 0, 0);
    core->pointerDragged(4, 0, 1);
    core->pointerDragged(5, 0, 0);
    frame(*core);
    EXPECT_EQ(log, (std::vector<std::string>{"title move 1 0", "title update", "title draw", "title move 3 0",
                                             "title move 4 1", "title update", "title draw"}));
    EXPECT_EQ(graphics->debugLine(), "touch count 2");
}

TEST_F(CoreFixture, FocusRegainedAfterALongPauseGivesASmallStep) {
    bundle.addStartupAtlases();
    auto clock = std::make_unique<ManualClock>();
    // The graphics object takes over the clock, so this pointer is valid only as long as that
    // object lives.
    ManualClock* time = clock.get();
    // Must replace the fixture's headless graphics before start() hands it to the Core.
    graphics = std::make_shared<quibGraphics>(std::make_unique<RecordingBackend>(), std::move(clock));
    auto core = start();
    time->ms = 1000;
    core->update(time->ms);
    time->ms = 1000 + 10 * 60 * 1000;
    // Regaining focus takes the current time as the new starting point, so the 600 s pause is not
    // counted and only the 16 ms after it remain.
    core->gotFocus();
    time->ms += 16;
    core->update(time->ms);
    EXPECT_NEAR(core->runtime().quibG->elapsed, 0.016, 1e-9);
}

TEST_F(CoreFixture, ChangeStateDuringATouchWalkLeavesTheRestOfTheWalkOnTheOldScreen) {
    bundle.addStartupAtlases();
    auto core = start();
    auto oldScreen = std::make_shared<Group>();
    auto newScreen = std::make_shared<ProbeScreen>(log, "new");
    auto below = std::make_shared<ProbeScreen>(log, "old member");
    // Changes the screen from inside its own touch handler, while the group that holds it is still
    // being walked.
    struct Switcher : SceneNode {
        std::shared_ptr<SceneNode> next;
        bool touchDown(double, double, int) override {
            rt().mainState->changeState(next);
            return true;
        }
    };
    auto switcher = std::make_shared<Switcher>();
    switcher->next = newScreen;
    oldScreen->add(below);
    oldScreen->add(switcher);
    core->runtime().mainState->changeState(oldScreen);
    oldScreen.reset(); // the holder's slot was its last owner
    // Both old members get the first press, although each returns true, so the walk has to keep
    // the old group alive until it ends. The change takes effect at once, yet the new screen sees
    // nothing before the second press.
    core->pointerPressed(0, 0, 0);
    core->pointerPressed(0, 0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"old member down", "new down"}));
}

TEST_F(CoreFixture, SeveralBeatsInOneFrameReachTheScreenOnceAndMessagesAreLogged) {
    bundle.addStartupAtlases();
    // One number of beats for each frame: none in the first two, then two, then one.
    auto recording = std::make_unique<RecordingPd>(std::vector<int>{0, 0, 2, 1});
    pd = std::make_shared<PdLink>(std::move(recording));
    logPath = bundle.root() + "messages.log";
    auto core = start();
    ASSERT_NE(core, nullptr);
    for (int i = 0; i < 4; ++i) {
        frame(*core);
    }
    // Frame 3 had two beats and frame 4 one; the title screen exists from the end of frame 2.
    EXPECT_EQ(std::count(log.begin(), log.end(), "title sync"), 2);
    core->runtime().pd->send("bpm", {PdAtom(87.5)});
    core->runtime().pd->playEffect("click");
    // The file is read while the Core is still running, so each message must have reached the disk
    // by the time the call that sent it returns.
    std::ifstream file(logPath);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "4 bpm 87.5\n4 sounds click\n");
}

TEST(SpriteLoader, GridIndexAndTrimComeFromTheFrameList) {
    testing::FixtureBundle bundle;
    bundle.addAtlas("tiles", {"white.png"});
    FrameRecord f;
    f.name = "far.png";
    f.textureX = 288;
    f.textureY = 144;
    f.textureWidth = 10;
    f.textureHeight = 12;
    f.colorX = 3;
    f.colorY = 4;
    f.sourceWidth = 20;
    f.sourceHeight = 30;
    // Overwrites the list that addAtlas wrote but keeps its image. The stream is a temporary and
    // closes at the end of the statement, so the loader reads a complete file.
    std::ofstream(bundle.root() + "zellMorvo_/sprite_lists/tiles_list-hd") << writeFrameList({f}, {"packed"});
    const LoadedAtlas atlas = spriteLoader(bundle.root(), "tiles");
    ASSERT_TRUE(atlas.ok()) << atlas.error;
    const quibSprite& s = *atlas.sprites.at("far.png");
    EXPECT_DOUBLE_EQ(s.getGridIndex(), 16.0);
    // The texture width is that of the trimmed part stored in the atlas, while width and height
    // are the untrimmed 20 by 30. The offset 3, 4 says where the trimmed part lies within it.
    EXPECT_EQ(s.getTexWidth(), 10);
    EXPECT_EQ(s.getWidth(), 20);
    EXPECT_EQ(s.getHeight(), 30);
    EXPECT_EQ(s.getSpriteX(), 3);
    EXPECT_EQ(s.getSpriteY(), 4);
}

/// The fixture bundle's start-up atlases, loaded as start-up loads them.
struct StartupAtlases : ::testing::Test {
    // The check is in SetUp because ASSERT_TRUE leaves its function by a plain return, which a
    // constructor does not allow.
    void SetUp() override {
        bundle.addStartupAtlases();
        // Must be set before loadSprites, which looks for the atlases under this folder.
        runtime.bundleRoot = bundle.root();
        std::string error;
        ASSERT_TRUE(loadSprites(runtime, &error)) << error;
    }
    testing::FixtureBundle bundle;
    Runtime runtime;
};

TEST_F(StartupAtlases, TwoAtlasesHoldTheSameFrameNameApart) {
    ASSERT_TRUE(runtime.sprites["tiles"].count("white.png"));
    ASSERT_TRUE(runtime.sprites["enemies"].count("white.png"));
    EXPECT_NE(runtime.sprites["tiles"]["white.png"], runtime.sprites["enemies"]["white.png"]);
    EXPECT_FALSE(runtime.sprites["tiles"].count("gull_1.png"));
}

TEST(SpriteLoader, AtlasesDecodedAheadAreTheOnesInstalled) {
    testing::FixtureBundle bundle;
    bundle.addStartupAtlases();
    Runtime runtime;
    runtime.bundleRoot = bundle.root();
    AtlasPrefetch decoded;
    decoded.start(bundle.root(), "enemies");
    decoded.start(bundle.root(), "enemies"); // a second start of the same atlas decodes nothing more
    // An atlas that cannot be found raises nothing here; its error waits in the result until
    // take() is called.
    decoded.start(bundle.root(), "no_such_atlas");
    std::string error;
    ASSERT_TRUE(loadSprites(runtime, &error, &decoded)) << error;
    // take() hands a result over once, so an empty answer shows that loadSprites used the one
    // decoded ahead.
    EXPECT_FALSE(decoded.take("enemies")) << "start-up took it";
    ASSERT_TRUE(runtime.sprites["enemies"].count("white.png"));
    ASSERT_TRUE(runtime.sprites["tiles"].count("white.png")) << "the one not decoded ahead is loaded as before";
    const std::optional<LoadedAtlas> missing = decoded.take("no_such_atlas");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->error.find("no_such_atlas@2x.png"), std::string::npos) << missing->error;
}

// The enemies atlas loads on a worker thread and is installed second, so its list is the one left behind.
TEST_F(StartupAtlases, TheLastInstalledAtlasLeavesItsFrameListAndGridSize) {
    EXPECT_EQ(runtime.spriteSize, 144);
    std::vector<std::string> names;
    for (const FrameRecord& f : runtime.list) {
        names.push_back(f.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"white.png", "gull_1.png"}));
}

TEST(FrameList, RoundTripsAndRejectsWhatIsNotAFrameList) {
    FrameRecord f;
    // The quotes in the name have to be escaped on writing and restored on reading.
    f.name = "a \"quoted\".png";
    f.textureX = 5;
    f.textureWidth = 7;
    f.trimmed = true;
    const FrameListResult back = readFrameList(writeFrameList({f, f}, {"one", "two"}));
    ASSERT_TRUE(back.ok()) << back.error;
    ASSERT_EQ(back.frames.size(), 2u);
    EXPECT_EQ(back.frames[0].name, f.name);
    EXPECT_EQ(back.frames[1].textureWidth, 7);
    EXPECT_TRUE(back.frames[1].trimmed);
    EXPECT_FALSE(readFrameList("return { frames = {} }").ok());
    // Text after a valid list makes the whole input fail, so added statements are not silently
    // skipped.
    EXPECT_FALSE(readFrameList(writeFrameList({}, {}) + "os.exit()\n").ok());
}

} // namespace zm
