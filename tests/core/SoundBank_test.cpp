/*
 * Gives SoundBank a counting loader to check that a file loads once, that a player leads back to
 * its file name, and that a failed load hands out null.
 */
#include "core/SoundBank.hpp"

#include <gtest/gtest.h>

namespace zm {

TEST(SoundBank, LoadsEachFileOnceAndKnowsItsPlayersFiles) {
    int loads = 0;
    SoundBank bank([&](const std::string& file) -> std::shared_ptr<SamplePlayer> {
        ++loads;
        return file == "missing.wav" ? nullptr : std::make_shared<SamplePlayer>();
    });
    const auto click = bank.addSound("click.wav");
    ASSERT_TRUE(click);
    // Asking again must return the same player without another load.
    EXPECT_EQ(bank.addSound("click.wav"), click);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(bank.getFilename(click.get()), "click.wav");
    EXPECT_FALSE(bank.addSound("missing.wav"));
    EXPECT_EQ(bank.getFilename(nullptr), "");
    EXPECT_NE(SoundBank().addSound("any.wav"), nullptr) << "a bank without a loader still hands out players";
}

} // namespace zm
