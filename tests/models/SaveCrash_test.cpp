#include "models/SaveGame.hpp"

#include "core/persistence.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace zm {
namespace {

namespace fs = std::filesystem;

// The game, run as a child that writes its save file every frame, with its console on a pipe.
class SavingGame {
public:
    explicit SavingGame(const std::string& docs) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(fds[0]);
            ::setenv("ZELLMORVO_DOCS", docs.c_str(), 1);
            ::execl(ZM_BUILD_DIR "/zellmorvo", "zellmorvo", "--headless", "--no-audio", "--fixed-step",
                    "--save-every-frame", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~SavingGame() {
        if (pid_ > 0) {
            kill();
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    SavingGame(const SavingGame&) = delete;
    SavingGame& operator=(const SavingGame&) = delete;

    bool started() const { return pid_ > 0 && out_ >= 0; }

    /// Reads the console until it has shown the start of n saves; false when the game ended first.
    bool waitForSaves(int n) {
        int seen = 0;
        char buffer[4096];
        while (seen < n) {
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got <= 0) {
                return false;
            }
            pending_.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t at; (at = pending_.find("achievements\trecord\n")) != std::string::npos;) {
                ++seen;
                pending_.erase(0, at + 1);
            }
        }
        return true;
    }

    /// SIGKILL, wherever the game is; true when it died of it.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

std::size_t leftoverTemporaries(const fs::path& docs) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(docs)) {
        n += entry.path().filename().string().starts_with("storage.lua.tmp-") ? 1 : 0;
    }
    return n;
}

// Kills the game at random moments while it saves, over and over: the save file must always read back whole,
// and no save that had finished may be lost.
TEST(SaveCrashTest, AGameKilledWhileItSavesAlwaysLeavesAWholeSaveFile) {
    std::string pattern = (fs::temp_directory_path() / "zm-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path docs = fs::path(pattern) / "docs";
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> savesBeforeKill(1, 40);

    double lastCheck = 0;
    for (int round = 1; round <= 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SavingGame game(docs.string() + "/");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.waitForSaves(savesBeforeKill(random))) << "the game ended before it was killed";
        ASSERT_TRUE(game.kill());

        const persistence::LoadResult loaded = persistence::load((docs / kSaveFileName).string());
        ASSERT_TRUE(loaded) << loaded.reason;
        const Value& save = *loaded.value;
        for (const char* field :
             {"achievements", "fullscreen", "highscores", "leaderboards", "resolution", "unlocks"}) {
            EXPECT_FALSE(save[field].isNil()) << field;
        }
        const double check = save["highscores"]["shadow"]["save_check"].asNumber(-1);
        EXPECT_GE(check, lastCheck) << "a finished save was lost";
        lastCheck = check;
        EXPECT_LE(leftoverTemporaries(docs), static_cast<std::size_t>(round)) << "at most one leftover per kill";
        EXPECT_FALSE(fs::exists(docs / "storage.lua.unreadable"));
    }
    EXPECT_GT(lastCheck, 30) << "every round saved";
    fs::remove_all(pattern);
}

} // namespace
} // namespace zm
