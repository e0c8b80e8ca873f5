/*
 * Checks both directions of the link to Pd: bangs that come back and trigger the screen's sync,
 * and lists that go out. Most tests hand the link a RecordingPd, which replays a given number of
 * bangs per frame and keeps each message sent. updateCallback() is the once-a-frame call that
 * collects the bangs, runs the sync handler at most once and clears the count. The silent clock
 * test builds its link with makePdLink() instead and counts game time.
 */
#include "core/PdLink.hpp"

#include "core/PdVocabulary.hpp"
#include "engine/RecordingPd.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zm {

namespace {

struct LinkFixture {
    explicit LinkFixture(std::vector<int> bangs = {}) {
        auto recorder = std::make_unique<RecordingPd>(std::move(bangs));
        // Taken before the move, since the link owns the recorder from then on; the pointer is
        // good only while link lives.
        pd = recorder.get();
        link = std::make_unique<PdLink>(std::move(recorder));
    }
    /// Runs `frames` beat checks against a screen with a sync; returns how often it ran.
    int framesWithSync(int frames) {
        int syncs = 0;
        for (int i = 0; i < frames; ++i) {
            link->updateCallback(1.0 / 60.0, [&] { ++syncs; });
        }
        return syncs;
    }

    RecordingPd* pd = nullptr;
    std::unique_ptr<PdLink> link;
};

} // namespace

TEST(PdLink, SeveralBangsBeforeOneFrameGiveOneSync) {
    LinkFixture f({2, 0, 5, 1});
    std::vector<int> syncsPerFrame;
    for (int frame = 0; frame < 4; ++frame) {
        int syncs = 0;
        f.link->updateCallback(1.0 / 60.0, [&] { ++syncs; });
        syncsPerFrame.push_back(syncs);
        EXPECT_EQ(f.link->getBangs(), 0) << "the count is cleared every frame";
    }
    // Frames with 2 and 5 bangs sync once, the same as the frame with 1.
    EXPECT_EQ(syncsPerFrame, (std::vector<int>{1, 0, 1, 1}));
}

TEST(PdLink, ABangWhileTheScreenHasNoSyncIsDropped) {
    LinkFixture f({1, 0});
    // An empty handler stands for a screen without a sync; the frame still uses up its bang.
    f.link->updateCallback(1.0 / 60.0, PdLink::SyncHandler());
    EXPECT_EQ(f.link->getBangs(), 0);
    EXPECT_EQ(f.framesWithSync(1), 0) << "the dropped beat does not arrive when a sync returns";
}

TEST(PdLink, SendsTheExactLists) {
    LinkFixture f;
    f.link->playEffect("click");
    f.link->send(pdmsg::bpm, {175});
    f.link->send(pdmsg::enemyAdded, {"GullEnemy"});
    // The same kind of message built piece by piece: start, the selector as first symbol, the
    // values in order, then finish.
    f.link->startList(PdLink::receiver);
    f.link->addSymbol(pdmsg::monoMode);
    for (const double value : {0.0, 0.25, 2.0, 0.5}) {
        f.link->addFloat(value);
    }
    f.link->finish(PdLink::receiver);
    f.link->send(pdmsg::monoMode, {});

    const std::vector<PdList> expected = {
        {"sounds", "click"}, {"bpm", 175}, {"enemyAdded", "GullEnemy"}, {"monoMode", 0, 0.25, 2, 0.5}, {"monoMode"},
    };
    EXPECT_EQ(f.pd->listsTo("fromOF"), expected);
    EXPECT_EQ(f.pd->messages().size(), expected.size()) << "everything goes to fromOF";
}

TEST(PdLink, TheObserverSeesEveryMessageSent) {
    LinkFixture f;
    std::vector<std::string> log;
    f.link->setObserver([&](std::string_view receiver, const PdList& list) {
        log.push_back(std::string(receiver) + " " + formatPdList(list));
    });
    f.link->send(pdmsg::explosion, {0.375});
    f.link->playEffect("click");
    // An empty observer ends the logging, but messages still reach Pd, so the recorder holds three
    // and the log two.
    f.link->setObserver({});
    f.link->send(pdmsg::roomAdded, {1});
    EXPECT_EQ(log, (std::vector<std::string>{"fromOF explosion 0.375", "fromOF sounds click"}));
    EXPECT_EQ(f.pd->messages().size(), 3u);
}

TEST(PdLink, WithoutAudioTheSilentClockKeepsTheBeatInGameTime) {
    std::vector<int> syncFrames[2];
    for (auto& frames : syncFrames) {
        PdLinkOptions options;
        options.noAudio = true;
        options.fixedStep = true;
        const auto link = makePdLink(options, "/nonexistent/");
        link->send(pdmsg::bpm, {0});
        link->send(pdmsg::levelStart, {1});
        link->send(pdmsg::bpm, {175});
        for (int frame = 0; frame < 120; ++frame) {
            link->updateCallback(1.0 / 60.0, [&] { frames.push_back(frame); });
        }
    }
    // 175 beats a minute over two seconds: the first at once, then one every 0.343 s.
    EXPECT_EQ(syncFrames[0], (std::vector<int>{0, 20, 41, 61, 82, 102}));
    EXPECT_EQ(syncFrames[0], syncFrames[1]) << "a fixed-step run replays exactly";
}

TEST(PdLink, VocabularySelectorsAreDistinct) {
    std::set<std::string_view> seen(pdmsg::all.begin(), pdmsg::all.end());
    EXPECT_EQ(seen.size(), pdmsg::all.size());
    // Adding or removing a selector means changing this number as well.
    EXPECT_EQ(pdmsg::all.size(), 52u);
}

} // namespace zm
