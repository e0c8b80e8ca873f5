/*
 * Checks that the hat table has exactly the seven expected place keys, each with eight frames
 * drawn from three image names.
 */
#include "data/HatPositions.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zm {

TEST(HatPositions, SevenPlacesOfEightFramesEach) {
    const std::set<std::string> keys{"hat_sand_pos",  "hat_water_pos", "hat_rock_pos",    "hat_snow_pos",
                                     "hat_swamp_pos", "hat_lava_pos",  "hat_mountain_pos"};
    // With unique keys, equal sizes plus the membership test below rule out both absent and extra
    // places.
    ASSERT_EQ(hat_positions().size(), keys.size());
    for (const auto& [key, frames] : hat_positions()) {
        EXPECT_TRUE(keys.contains(key)) << key;
        ASSERT_EQ(frames.size(), 8u) << key;
        for (const HatFrame& f : frames) {
            EXPECT_TRUE(f.img == "1.png" || f.img == "2.png" || f.img == "3.png") << key;
        }
    }
}

} // namespace zm
