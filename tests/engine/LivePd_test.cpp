// Tests against a real pd process. They wait on wall time because they measure a real process;
// each suite name starts with LivePd so that `ctest -R LivePd` picks them out (or -E to leave them out).
#include "engine/ChildProcess.hpp"
#include "engine/PdRunner.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zm {

namespace {

using Clock = std::chrono::steady_clock;

bool pdInstalled() {
    return std::system("command -v pd >/dev/null 2>&1") == 0;
}

std::string patchPath() {
    return std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/audio/zellmorvo.pd";
}

PdRunnerConfig silentConfig(std::vector<std::string>* console) {
    PdRunnerConfig config;
    config.patchPath = patchPath();
    config.sound = false;
    config.console = [console](const std::string& line) { console->push_back(line); };
    return config;
}

/// Updates the runner with the real frame time, about every 5 ms, until `done` or the timeout.
bool pumpUntil(PdRunner& runner, const std::function<bool()>& done, double timeoutSeconds) {
    auto last = Clock::now();
    const auto deadline = last + std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        if (Clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        runner.update(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return true;
}

/// Beats the runner counts over `seconds` of wall time.
int beatsOver(PdRunner& runner, double seconds) {
    int beats = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    pumpUntil(
        runner,
        [&] {
            beats += runner.getBangs();
            runner.clearBangs();
            return Clock::now() >= end;
        },
        seconds + 1.0);
    return beats;
}

bool processGone(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
        return true;
    }
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

class LivePdRunner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!pdInstalled()) {
            GTEST_SKIP() << "pd is not installed";
        }
    }
    std::vector<std::string> console;
};

TEST_F(LivePdRunner, BeatsFollowTheTempoAndStop) {
    PdRunner runner(silentConfig(&console));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0))
        << testing::PrintToString(console);
    runner.send("fromOF", {"bpm", 0});
    runner.send("fromOF", {"levelStart", 1});
    runner.send("fromOF", {"bpm", 175});
    const int beats = beatsOver(runner, 2.0);
    // 175 a minute is 5.8 beats in two seconds; a loaded machine may be late by a beat or two.
    EXPECT_GE(beats, 4);
    EXPECT_LE(beats, 8);

    runner.send("fromOF", {"bpm", 0});
    beatsOver(runner, 0.1); // a beat may already be on its way
    EXPECT_EQ(beatsOver(runner, 1.0), 0);
    EXPECT_TRUE(console.empty()) << console.front();
}

TEST_F(LivePdRunner, KillingTheChildBringsTheFallbackClock) {
    PdRunner runner(silentConfig(&console));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    runner.send("fromOF", {"bpm", 175});
    ASSERT_GT(runner.childPid(), 0);
    ::kill(runner.childPid(), SIGKILL);
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.onFallbackClock(); }, 5.0));
    ASSERT_EQ(console.size(), 1u);
    EXPECT_NE(console[0].find("pd was ended by signal 9"), std::string::npos) << console[0];
    EXPECT_EQ(runner.childPid(), 0);

    runner.clearBangs();
    int beats = 0;
    for (int frame = 0; frame < 120; ++frame) {
        runner.update(1.0 / 60.0);
        beats += runner.getBangs();
        runner.clearBangs();
    }
    EXPECT_GE(beats, 5) << "the clock goes on at the tempo last sent";
    EXPECT_LE(beats, 6);
    EXPECT_EQ(console.size(), 1u) << "one line, not one per frame";
}

TEST_F(LivePdRunner, FixedStepTakesItsBeatsFromGameTime) {
    PdRunnerConfig config = silentConfig(&console);
    config.fixedStep = true;
    PdRunner runner(std::move(config));
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    runner.clearBangs();
    runner.send("fromOF", {"bpm", 175});
    int beats = 0;
    for (int frame = 0; frame < 120; ++frame) { // two seconds of game time, as fast as the loop runs
        runner.update(1.0 / 60.0);
        beats += runner.getBangs();
        runner.clearBangs();
    }
    EXPECT_EQ(beats, 6);
    EXPECT_TRUE(runner.patchConnected()) << "pd still plays the sound";
}

TEST_F(LivePdRunner, MessagesSentBeforeTheHandshakeArrive) {
    PdRunner runner(silentConfig(&console));
    runner.send("fromOF", {"bpm", 175}); // queued until the patch says hello
    ASSERT_TRUE(pumpUntil(
        runner, [&] { return runner.patchConnected(); }, 10.0));
    EXPECT_GE(beatsOver(runner, 1.0), 1);
}

// However the game ends, no pd of its own is left: the game process here is a forked helper.
TEST_F(LivePdRunner, NoPdOutlivesTheGame) {
    enum class End { Destroyed, ExitWithoutCleanup, Terminated, Killed, KilledWhileIgnoringTerm };
    // Orphans of the helper come to this process, so that it can see them end.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (const End end :
         {End::Destroyed, End::ExitWithoutCleanup, End::Terminated, End::Killed, End::KilledWhileIgnoringTerm}) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            ::close(pipeFds[0]);
            if (end == End::KilledWhileIgnoringTerm) {
                ::signal(SIGTERM, SIG_IGN); // a game may ignore it; its pd must not inherit that
            }
            auto runner = std::make_unique<PdRunner>(silentConfig(&console));
            pid_t pd = pumpUntil(
                           *runner, [&] { return runner->patchConnected(); }, 10.0)
                           ? runner->childPid()
                           : 0;
            [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &pd, sizeof pd);
            switch (end) {
            case End::Destroyed:
                runner.reset();
                _exit(0);
            case End::ExitWithoutCleanup:
                _exit(0);
            case End::Terminated:
                ::raise(SIGTERM);
                break;
            case End::Killed:
            case End::KilledWhileIgnoringTerm:
                ::raise(SIGKILL);
                break;
            }
            _exit(1);
        }
        ::close(pipeFds[1]);
        pid_t pd = 0;
        ASSERT_EQ(::read(pipeFds[0], &pd, sizeof pd), static_cast<ssize_t>(sizeof pd));
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_GT(pd, 0) << "the helper's pd never answered";
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!processGone(pd) && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(processGone(pd)) << "pd " << pd << " outlived the game (case " << static_cast<int>(end) << ")";
    }
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(LivePdChildProcess, AMissingProgramIsReportedAtStart) {
    ChildProcess child("/nonexistent/pd", {}, false);
    EXPECT_FALSE(child.started());
    EXPECT_NE(child.error().find("No such file"), std::string::npos) << child.error();
    EXPECT_EQ(child.pid(), 0);
}

TEST(LivePdChildProcess, AnEndedChildIsReapedWithItsStatus) {
    ChildProcess child("sh", {"-c", "exit 3"}, false);
    ASSERT_TRUE(child.started());
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (child.running() && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(child.exitDescription(), "exited with status 3");
    EXPECT_EQ(child.pid(), 0);
}

} // namespace zm
