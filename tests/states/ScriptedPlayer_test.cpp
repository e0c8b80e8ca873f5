// Whole levels played by the balancing player, who buys through the room buttons and places by touch: the check
// that a change of tuning or of an enemy still leaves every level winnable and losable.

#include "Autoplay.hpp"

#include "data/LevelRecord.hpp"
#include "data/TestBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace zm {
namespace {

using autoplay::PlayOptions;
using autoplay::PlayResult;

PlayResult play(const std::string& level, const std::string& strategy, const std::string& placement, unsigned seed) {
    PlayOptions options{test::bundleRoot(), level, strategy, placement, seed};
    std::string error;
    const std::optional<PlayResult> result = autoplay::playLevel(options, &error);
    EXPECT_TRUE(result) << level << ": " << error;
    return result.value_or(PlayResult{});
}

// A player who buys every type in turn builds from the level's offer alone: in 1_4 every offered type, in 3_4 all
// but the one-shot room, which waits for enemies near the tower that its guns bring down first.
TEST(ScriptedPlayer, BuysOnlyTheRoomsTheLevelOffers) {
    for (const auto& [level, oneShotsLeft] : {std::pair{"1_4", 0u}, std::pair{"3_4", 1u}}) {
        DataResult<LevelRecord> record = LevelRecord::load(test::bundleRoot(), levelBaseName(level));
        ASSERT_TRUE(record) << record.error;
        std::set<std::string> offered;
        for (const auto& [room, on] : record.value->rooms) {
            if (on) {
                offered.insert(room);
            }
        }
        const std::set<std::string> built = play(level, "mixed", "around", 1).typesBuilt;
        EXPECT_TRUE(std::includes(offered.begin(), offered.end(), built.begin(), built.end())) << level;
        EXPECT_EQ(built.size() + oneShotsLeft, offered.size()) << level;
    }
}

/// A level, the strategy and placement that win it best in the balance table, and one seed they win with.
struct LevelPlan {
    const char* level;
    const char* strategy;
    const char* placement;
    unsigned seed;
};

std::ostream& operator<<(std::ostream& out, const LevelPlan& plan) {
    return out << plan.level;
}

class LevelBalance : public ::testing::TestWithParam<LevelPlan> {};

TEST_P(LevelBalance, WonByItsBestStrategyAndLostWithNothingBuilt) {
    const LevelPlan& plan = GetParam();
    const PlayResult nothing = play(plan.level, "none", "around", plan.seed);
    EXPECT_FALSE(nothing.won);
    EXPECT_FALSE(nothing.timedOut) << "the hotel of a player who builds nothing falls";
    EXPECT_GT(nothing.spawned, 0);
    const PlayResult best = play(plan.level, plan.strategy, plan.placement, plan.seed);
    EXPECT_TRUE(best.won) << plan.strategy << " " << plan.placement << " seed " << plan.seed << ": lost after "
                          << best.seconds << " s with " << best.roomsLost << " of " << best.roomsBuilt << " rooms lost";
    EXPECT_GT(best.roomsBuilt, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelBalance,
                         ::testing::Values(
                             // From docs/balance.md.
                             LevelPlan{"1_0", "cheap", "random", 1}, LevelPlan{"1_1", "cheap", "around", 1},
                             LevelPlan{"1_2", "cheap", "around", 1}, LevelPlan{"1_3", "cheap", "around", 1},
                             LevelPlan{"1_4", "cheap", "sides", 1}, LevelPlan{"1_5", "cheap", "random", 1},
                             LevelPlan{"2_1", "cheap", "sides", 1}, LevelPlan{"2_2", "cheap", "sides", 1},
                             LevelPlan{"2_3", "mixed", "around", 1}, LevelPlan{"2_4", "cheap", "around", 1},
                             LevelPlan{"2_5", "cheap", "sides", 1}, LevelPlan{"3_1", "cheap", "sides", 1},
                             LevelPlan{"3_2", "cheap", "around", 1}, LevelPlan{"3_3", "mixed", "around", 1},
                             LevelPlan{"3_4", "mixed", "sides", 1}, LevelPlan{"3_5", "cheap", "around", 1},
                             LevelPlan{"4_1", "cheap", "sides", 1}, LevelPlan{"4_2", "wall", "around", 1},
                             LevelPlan{"4_3", "cheap", "around", 1}, LevelPlan{"4_4", "mixed", "sides", 1},
                             LevelPlan{"4_5", "cheap", "around", 1}, LevelPlan{"5_1", "mixed", "around", 1},
                             LevelPlan{"5_2", "wall", "around", 1}, LevelPlan{"5_3", "cheap", "random", 1},
                             LevelPlan{"5_4", "mixed", "around", 1}, LevelPlan{"5_5", "cheap", "random", 1}),
                         [](const ::testing::TestParamInfo<LevelPlan>& info) {
                             return "Level" + std::string(info.param.level);
                         });

} // namespace
} // namespace zm
