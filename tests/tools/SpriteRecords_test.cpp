/*
 * Checks the C text generated for sprite records: a single record, the identifier made from a
 * frame name, and a whole header. The frame helper derives a trimmed frame from one size, and the
 * expected strings follow from its numbers.
 */
#include "SpriteRecords.hpp"

#include <gtest/gtest.h>

namespace zm::assets {
namespace {

// Offsets and trimmed sizes differ from one another so that swapped fields change the text. Size
// 101 gives a 95 x 93 kept part.
FrameRecord frame(const std::string& name, int size) {
    FrameRecord f;
    f.name = name;
    f.colorX = 3;
    f.colorY = 4;
    f.colorWidth = f.textureWidth = size - 6;
    f.colorHeight = f.textureHeight = size - 8;
    f.textureX = 10;
    f.textureY = 20;
    f.sourceWidth = f.sourceHeight = size;
    f.trimmed = true;
    return f;
}

TEST(SpriteRecords, ARecordHoldsTheFramesEighteenValuesInTheEnginesOrder) {
    // The w and h values are 101 / 144, and tex_y (20) comes before tex_x (10).
    EXPECT_EQ(spriteRecord(frame("alien_hit_1.png", 101)),
              "static animation_t alien_hit_1 = {0, 0, 1, 0.701388889f, 0.701388889f, 20, 10, 95, 93, 3, 4, 101, 101, "
              "75, 0, -1, -1, 1};");
}

TEST(SpriteRecords, NamesAreIdentifiers) {
    const std::pair<const char*, const char*> cases[] = {
        {"alien_hit_1.png", "alien_hit_1"},
        {"100_market_deco_60.png", "frame_100_market_deco_60"},
        {"boss cloud-1.png", "boss_cloud_1"},
        {"noextension", "noextension"},
    };
    // The cases cover a plain name, a leading digit, a space and a hyphen, and a name without a
    // dot.
    for (const auto& [frameName, expected] : cases) {
        EXPECT_EQ(recordName(frameName), expected) << frameName;
    }
}

TEST(SpriteRecords, TheHeaderKeepsEveryFrameUnderItsOwnName) {
    const std::string header = spriteHeader("enemies", {frame("a.png", 144), frame("b.png", 72)});
    EXPECT_NE(header.find("static animation_t a = {0, 0, 1, 1f, 1f,"), std::string::npos) << header;
    EXPECT_NE(header.find("static animation_t b = {0, 0, 1, 0.5f, 0.5f,"), std::string::npos) << header;
    // The guard is the sheet name in capitals behind a fixed prefix.
    EXPECT_NE(header.find("#ifndef ZM_SPRITES_ENEMIES"), std::string::npos);
    EXPECT_NE(header.find("} animation_t;"), std::string::npos);
}

} // namespace
} // namespace zm::assets
