// The save that every unlock and new best score makes: the player's save data as text, the whole write to the
// documents folder (temporary file, flush to the disk, rename), what a frame pays for it now that the write runs
// on a thread of its own, and reading it back at start-up.
#include "core/DataDumper.hpp"
#include "core/Runtime.hpp"
#include "core/SaveQueue.hpp"
#include "core/persistence.hpp"
#include "engine/Platform.hpp"
#include "models/PlayerModel.hpp"
#include "models/SaveGame.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace zm;

// A well-played player: every level won and on its board, every room type unlocked, achievements counted.
void playALot(PlayerModel& player) {
    for (int world = 1; world <= 5; ++world) {
        for (int level = world == 1 ? 0 : 1; level <= 5; ++level) {
            const std::string id = std::to_string(world) + "_" + std::to_string(level);
            player.unlocks.set("level_data_" + id, true);
            player.highscores.set(id, 1000 + world * 137 + level * 71);
            player.leaderboards.addScore(id, 1000 + world * 137 + level * 71);
            player.achievements.completeLevel(id);
        }
    }
    for (const char* room : {"RoomShooter", "RoomShooter2", "RoomFreeze", "RoomMine", "RoomHeal", "RoomRentable"}) {
        player.unlocks.set(room, true);
    }
    for (int i = 0; i < 700; ++i) {
        player.achievements.addRoom();
    }
}

struct SaveBench {
    Runtime runtime;
    RuntimeScope scope{runtime};
    std::string docs;

    SaveBench() {
        runtime.platform = std::make_shared<Platform>();
        runtime.player = std::make_shared<PlayerModel>();
        playALot(*runtime.player);
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-bench-save-XXXXXX").string();
        docs = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
        runtime.docRoot = docs;
    }
    ~SaveBench() { std::filesystem::remove_all(docs); }
};

void BM_SaveText(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataDumper(Value(bench.runtime.player->saveTo(Record::make()))));
    }
}
BENCHMARK(BM_SaveText);

// Sends the console lines of each save to /dev/null while it lives.
class QuietConsole {
public:
    QuietConsole() {
        std::fflush(stdout);
        ::dup2(null_, STDOUT_FILENO);
    }
    ~QuietConsole() {
        std::fflush(stdout);
        ::dup2(console_, STDOUT_FILENO);
        ::close(console_);
        ::close(null_);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int console_ = ::dup(STDOUT_FILENO);
    int null_ = ::open("/dev/null", O_WRONLY);
};

// The whole save on the frame thread, as every write once made it.
void BM_SaveToDocuments(benchmark::State& state) {
    SaveBench bench;
    const QuietConsole quiet;
    for (auto _ : state) {
        saveGame(bench.runtime);
    }
}
BENCHMARK(BM_SaveToDocuments)->Unit(benchmark::kMicrosecond);

// What a frame pays now: a level that offers three new rooms asks three times; the end of the frame takes one
// save and hands its write to the writer thread.
void BM_SaveAtTheEndOfAFrame(benchmark::State& state) {
    SaveBench bench;
    const QuietConsole quiet;
    SaveQueue saves([&bench] { return takeSave(bench.runtime); });
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            saves.request();
        }
        saves.endFrame();
    }
    saves.finish(); // after the timed loop
}
BENCHMARK(BM_SaveAtTheEndOfAFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadSave(benchmark::State& state) {
    SaveBench bench;
    const std::string path = bench.docs + std::string(kSaveFileName);
    (void)persistence::store(path, Value(bench.runtime.player->saveTo(Record::make())));
    for (auto _ : state) {
        PlayerModel player;
        player.loadFrom(*persistence::load(path).value);
        benchmark::DoNotOptimize(player.highscores.size());
    }
}
BENCHMARK(BM_LoadSave)->Unit(benchmark::kMicrosecond);

} // namespace
