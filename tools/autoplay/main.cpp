// zm_autoplay [options] [LEVEL...]: plays levels headless with every strategy, placement and seed asked for and
// prints one table of how they went, one row per level. Without levels it plays the 26 levels the worlds list.
//
//   --strategies a,b     strategies to play (default: cheap,mixed,dear,wall; "none" is always played once)
//   --placements a,b     placements to try for each strategy (default: all five)
//   --seeds N            seeds 1 to N for each strategy and placement (default 5)
//   --money F            the share of each level's starting money to play with (default 1)
//   --no-search          leave out the search for the least share of money that still wins
//   --jobs N             levels played at once, each in a process of its own (default and most: 6)
//   --bundle DIR         the folder that holds zellMorvo_/ (default: the build tree's)
//   --runs               also print every run as one line on the error stream, as it ends
//
// A strategy wins a level when, with its best placement, it wins more than half of the seeds. The least money is
// the smallest twentieth of the starting money with which the level's best strategy and placement still win more
// than half of the seeds.

#include "Autoplay.hpp"

#include "data/Worlds.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zm::autoplay::PlayOptions;
using zm::autoplay::PlayResult;

constexpr int kMaxJobs = 6;
constexpr int kMoneySteps = 20;

struct Settings {
    std::vector<std::string> levels;
    std::vector<std::string> strategies{"cheap", "mixed", "dear", "wall"};
    std::vector<std::string> placements;
    int seeds = 5;
    double money = 1.0;
    bool search = true;
    bool runs = false;
    int jobs = kMaxJobs;
    std::string bundle = std::string(ZM_BUNDLE_DIR) + "/";
};

/// How one strategy did on one level with its best placement.
struct StrategyRow {
    std::string placement;
    int wins = 0;
    PlayResult mean; ///< means over the seeds (counts rounded)
    double moneySum = 0.0;
};

struct LevelRow {
    std::string level;
    std::vector<StrategyRow> strategies;
    bool lostWithNothing = false;
    int best = -1;            ///< index of the best strategy, or -1 when none wins
    double leastMoney = -1.0; ///< share of the money, or -1 when not searched or not won
    std::string failure;      ///< why the level could not be played
};

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

bool majority(int wins, int seeds) {
    return wins * 2 > seeds;
}

void printRun(const PlayOptions& options, int seed, const PlayResult& result) {
    std::string alive;
    for (const std::string& name : result.leftAlive) {
        alive += " " + name;
    }
    std::fprintf(stderr,
                 "%s %s %s seed %d money %.2f: %s after %.0f s, %.0f left, %d rooms built, %d lost, %d of %d enemies "
                 "killed%s%s\n",
                 options.level.c_str(), options.strategy.c_str(), options.placement.c_str(), seed,
                 options.moneyFraction,
                 result.won        ? "won"
                 : result.timedOut ? "NOT ENDED"
                                   : "lost",
                 result.seconds, result.moneyLeft, result.roomsBuilt, result.roomsLost, result.killed, result.spawned,
                 alive.empty() ? "" : "; alive:", alive.c_str());
}

/// The seeds 1 to n of one strategy and placement; false with error when a run cannot be played.
bool playSeeds(const Settings& s, PlayOptions options, StrategyRow& row, std::string* error) {
    row = StrategyRow{};
    row.placement = options.placement;
    PlayResult sum;
    for (int seed = 1; seed <= s.seeds; ++seed) {
        options.seed = static_cast<unsigned>(seed);
        const auto result = zm::autoplay::playLevel(options, error);
        if (!result) {
            return false;
        }
        if (s.runs) {
            printRun(options, seed, *result);
        }
        row.wins += result->won ? 1 : 0;
        sum.seconds += result->seconds;
        row.moneySum += result->moneyLeft;
        sum.roomsLost += result->roomsLost;
        sum.spawned += result->spawned;
        sum.killed += result->killed;
    }
    const double n = s.seeds;
    row.mean.seconds = sum.seconds / n;
    row.mean.moneyLeft = row.moneySum / n;
    row.mean.roomsLost = static_cast<int>(sum.roomsLost / n + 0.5);
    row.mean.spawned = static_cast<int>(sum.spawned / n + 0.5);
    row.mean.killed = static_cast<int>(sum.killed / n + 0.5);
    return true;
}

bool better(const StrategyRow& a, const StrategyRow& b) {
    return a.wins != b.wins ? a.wins > b.wins : a.moneySum > b.moneySum;
}

LevelRow playLevelRow(const Settings& s, const std::string& level) {
    LevelRow row;
    row.level = level;
    PlayOptions options{s.bundle, level};
    options.moneyFraction = s.money;
    for (const std::string& strategy : s.strategies) {
        options.strategy = strategy;
        StrategyRow best;
        for (const std::string& placement : s.placements) {
            options.placement = placement;
            StrategyRow tried;
            if (!playSeeds(s, options, tried, &row.failure)) {
                return row;
            }
            if (best.placement.empty() || better(tried, best)) {
                best = tried;
            }
        }
        row.strategies.push_back(best);
        const auto i = static_cast<int>(row.strategies.size()) - 1;
        if (majority(best.wins, s.seeds) && (row.best < 0 || better(best, row.strategies[row.best]))) {
            row.best = i;
        }
    }
    options.strategy = "none";
    options.placement = "around";
    options.seed = 1;
    const auto nothing = zm::autoplay::playLevel(options, &row.failure);
    row.lostWithNothing = nothing && !nothing->won;
    if (!s.search || row.best < 0) {
        return row;
    }
    // The least twentieth that still wins, taking winning to grow with money.
    options.strategy = s.strategies[row.best];
    options.placement = row.strategies[row.best].placement;
    int lo = 0;
    int hi = static_cast<int>(s.money * kMoneySteps + 0.5);
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        options.moneyFraction = static_cast<double>(mid) / kMoneySteps;
        StrategyRow tried;
        if (!playSeeds(s, options, tried, &row.failure)) {
            return row;
        }
        (majority(tried.wins, s.seeds) ? hi : lo) = mid;
    }
    row.leastMoney = static_cast<double>(hi) / kMoneySteps;
    return row;
}

// Rows travel from the worker processes as text: one field per line.
void writeRow(std::FILE* out, const LevelRow& row) {
    std::fprintf(out, "%s\n%d %d %.3f %zu\n%s\n", row.level.c_str(), row.lostWithNothing ? 1 : 0, row.best,
                 row.leastMoney, row.strategies.size(), row.failure.c_str());
    for (const StrategyRow& r : row.strategies) {
        std::fprintf(out, "%s %d %.2f %.2f %d %d %d\n", r.placement.c_str(), r.wins, r.mean.seconds, r.mean.moneyLeft,
                     r.mean.roomsLost, r.mean.spawned, r.mean.killed);
    }
}

std::string readLine(std::FILE* in) {
    std::string line;
    for (int c = std::fgetc(in); c != EOF && c != '\n'; c = std::fgetc(in)) {
        line.push_back(static_cast<char>(c));
    }
    return line;
}

LevelRow readRow(std::FILE* in) {
    LevelRow row;
    row.level = readLine(in);
    int lost = 0;
    std::size_t n = 0;
    std::sscanf(readLine(in).c_str(), "%d %d %lf %zu", &lost, &row.best, &row.leastMoney, &n);
    row.lostWithNothing = lost != 0;
    row.failure = readLine(in);
    for (std::size_t i = 0; i < n; ++i) {
        StrategyRow r;
        char placement[32] = {};
        std::sscanf(readLine(in).c_str(), "%31s %d %lf %lf %d %d %d", placement, &r.wins, &r.mean.seconds,
                    &r.mean.moneyLeft, &r.mean.roomsLost, &r.mean.spawned, &r.mean.killed);
        r.placement = placement;
        row.strategies.push_back(r);
    }
    return row;
}

LevelRow failed(const std::string& level, const std::string& why) {
    LevelRow row;
    row.level = level;
    row.failure = why;
    return row;
}

/// Plays every level in worker processes, at most s.jobs at once; rows in the order of s.levels.
std::vector<LevelRow> playAll(const Settings& s) {
    std::vector<LevelRow> rows(s.levels.size());
    std::map<pid_t, std::pair<std::size_t, std::FILE*>> running;
    const auto reap = [&] {
        int status = 0;
        const pid_t pid = ::wait(&status);
        const auto it = running.find(pid);
        if (it == running.end()) {
            return;
        }
        auto [index, file] = it->second;
        std::rewind(file);
        rows[index] = readRow(file);
        if (rows[index].level.empty()) {
            rows[index] = failed(s.levels[index], "its worker process ended without a result");
        }
        std::fclose(file);
        running.erase(it);
    };
    for (std::size_t i = 0; i < s.levels.size(); ++i) {
        while (static_cast<int>(running.size()) >= s.jobs) {
            reap();
        }
        std::FILE* file = std::tmpfile();
        std::fflush(stdout);
        const pid_t pid = file ? ::fork() : -1;
        if (pid == 0) {
            // The game's console lines would drown the table.
            if (!std::freopen("/dev/null", "w", stdout)) {
                std::_Exit(1);
            }
            writeRow(file, playLevelRow(s, s.levels[i]));
            std::fflush(file);
            std::_Exit(0);
        }
        if (pid < 0) {
            rows[i] = failed(s.levels[i], "cannot start a worker process");
            if (file) {
                std::fclose(file);
            }
            continue;
        }
        running[pid] = {i, file};
    }
    while (!running.empty()) {
        reap();
    }
    return rows;
}

void printTable(const Settings& s, const std::vector<LevelRow>& rows) {
    std::printf("| level |");
    for (const std::string& strategy : s.strategies) {
        std::printf(" %s |", strategy.c_str());
    }
    std::printf(" nothing built | best: s | money left | rooms lost | spawned | killed | least money |\n|---|");
    for (std::size_t i = 0; i < s.strategies.size(); ++i) {
        std::printf("---|");
    }
    std::printf("---|---|---|---|---|---|---|\n");
    for (const LevelRow& row : rows) {
        if (!row.failure.empty() && row.strategies.size() < s.strategies.size()) {
            std::printf("| %s | cannot be played: %s |\n", row.level.c_str(), row.failure.c_str());
            continue;
        }
        std::printf("| %s |", row.level.c_str());
        for (const StrategyRow& r : row.strategies) {
            std::printf(" %d/%d %s |", r.wins, s.seeds, r.placement.c_str());
        }
        std::printf(" %s |", row.lostWithNothing ? "lost" : "WON");
        if (row.best < 0) {
            std::printf(" - | - | - | - | - | - |\n");
            continue;
        }
        const StrategyRow& b = row.strategies[row.best];
        std::printf(" %.0f | %.0f | %d | %d | %d |", b.mean.seconds, b.mean.moneyLeft, b.mean.roomsLost, b.mean.spawned,
                    b.mean.killed);
        if (row.leastMoney < 0.0) {
            std::printf(" - |\n");
        } else {
            std::printf(" %.0f%% |\n", row.leastMoney * 100.0);
        }
    }
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "zm_autoplay: %s\nusage: zm_autoplay [--strategies a,b] [--placements a,b] [--seeds N] [--money F] "
                 "[--no-search] [--jobs N] [--bundle DIR] [--runs] [LEVEL...]\n",
                 why);
    return 2;
}

bool known(std::span<const std::string_view> names, const std::string& name) {
    for (std::string_view n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    Settings s;
    for (const auto name : zm::autoplay::placementNames()) {
        s.placements.emplace_back(name);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--no-search") {
            s.search = false;
        } else if (arg == "--runs") {
            s.runs = true;
        } else if (arg == "--strategies" && hasValue) {
            s.strategies = split(argv[++i]);
        } else if (arg == "--placements" && hasValue) {
            s.placements = split(argv[++i]);
        } else if (arg == "--seeds" && hasValue) {
            s.seeds = std::atoi(argv[++i]);
        } else if (arg == "--money" && hasValue) {
            s.money = std::atof(argv[++i]);
        } else if (arg == "--jobs" && hasValue) {
            s.jobs = std::atoi(argv[++i]);
        } else if (arg == "--bundle" && hasValue) {
            s.bundle = std::string(argv[++i]) + "/";
        } else if (arg.starts_with("--")) {
            return usage(("unknown option or missing value: " + arg).c_str());
        } else {
            s.levels.push_back(arg);
        }
    }
    if (s.seeds < 1 || s.money <= 0.0 || s.money > 1.0 || s.jobs < 1 || s.strategies.empty() || s.placements.empty()) {
        return usage("seeds and jobs must be at least 1, money above 0 and at most 1, and lists not empty");
    }
    s.jobs = std::min(s.jobs, kMaxJobs);
    for (const std::string& name : s.strategies) {
        if (!known(zm::autoplay::strategyNames(), name) || name == "none") {
            return usage(("unknown strategy " + name).c_str());
        }
    }
    for (const std::string& name : s.placements) {
        if (!known(zm::autoplay::placementNames(), name)) {
            return usage(("unknown placement " + name).c_str());
        }
    }
    if (s.levels.empty()) {
        auto worlds = zm::Worlds::load(s.bundle);
        if (!worlds) {
            std::fprintf(stderr, "zm_autoplay: %s\n", worlds.error.c_str());
            return 1;
        }
        for (const zm::World& world : worlds.value->all()) {
            for (const std::string& base : world.levels) {
                s.levels.push_back(base.substr(std::string("level_data_").size()));
            }
        }
    }
    printTable(s, playAll(s));
    return 0;
}
