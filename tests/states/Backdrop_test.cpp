/*
 * Checks how a world's backdrop is loaded, kept, swapped and decoded ahead, and how the ground
 * strips and the boss bar are placed. The runtime holds the shared state: currentBg names the
 * loaded backdrop, currentSheet and the "under_bg" entry hold its sheet, and mainbg holds its
 * layers. ensureUnderBg() compares the world's sheet name with currentBg and loads only when they
 * differ. prefetchBackdrop() may come first, and the next swap to that same world then takes the
 * atlas it decoded.
 */
#include "states/Backdrop.hpp"

#include "core/Group.hpp"
#include "core/SceneFixture.hpp"
#include "core/SpriteLoader.hpp"
#include "core/SvgLoader.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "data/TestBundle.hpp"
#include "engine/SHSpace.hpp"
#include "objects/BossHealthBar.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace zm {
namespace {

// Gives each test a fresh scene runtime pointed at the test bundle, with the worlds loaded from
// that bundle.
class BackdropTest : public ::testing::Test {
protected:
    BackdropTest() {
        runtime.runtime.bundleRoot = test::bundleRoot();
        auto loaded = Worlds::load(test::bundleRoot());
        EXPECT_TRUE(loaded) << loaded.error;
        worlds = std::move(*loaded.value);
    }
    // True while the renderer still lists the sheet; a replaced backdrop must leave that list or
    // it would go on being drawn.
    bool rendered(const std::shared_ptr<quibSpriteSheet>& sheet) const {
        const auto& sheets = runtime.runtime.render->sheets();
        return std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
    }

    test::SceneRuntime runtime;
    Worlds worlds;
};

TEST_F(BackdropTest, TheSameWorldLoadsItsBackdropOnceAndAnotherWorldReplacesIt) {
    const World& first = worlds.all().at(0);
    const World& second = worlds.all().at(1);
    ensureUnderBg(first);
    const auto sheet = runtime.runtime.currentSheet;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(runtime.runtime.render->sheets().front(), sheet); // under every other sheet
    EXPECT_EQ(runtime.runtime.sheets.at("under_bg"), sheet);
    ASSERT_EQ(runtime.runtime.mainbg.size(), 3u);
    const auto layer = runtime.runtime.mainbg.front();

    ensureUnderBg(first);
    // The same pointers, not just equal content: a second call for the loaded world must build
    // nothing anew.
    EXPECT_EQ(runtime.runtime.currentSheet, sheet);
    EXPECT_EQ(runtime.runtime.mainbg.front(), layer);

    ensureUnderBg(second);
    EXPECT_NE(runtime.runtime.currentSheet, sheet);
    EXPECT_FALSE(rendered(sheet));
    EXPECT_TRUE(rendered(runtime.runtime.currentSheet));
    EXPECT_EQ(runtime.runtime.currentBg, second.bgSheetName);
    EXPECT_EQ(runtime.runtime.mainbg.size(), 3u);

    // A rebuild of the screen metrics empties the name: the next level loads the backdrop again.
    runtime.runtime.currentBg.clear();
    // Holding the old sheet keeps its address in use, so the new sheet cannot compare equal to it
    // by chance.
    const auto before = runtime.runtime.currentSheet;
    ensureUnderBg(second);
    EXPECT_NE(runtime.runtime.currentSheet, before);
}

TEST_F(BackdropTest, ABackdropDecodedAheadIsTheOneTheSwapPutsInPlace) {
    const World& first = worlds.all().at(0);
    const World& second = worlds.all().at(1);
    ensureUnderBg(first);
    prefetchBackdrop(first);
    EXPECT_FALSE(runtime.runtime.backdropPrefetch) << "the loaded backdrop is not decoded again";

    prefetchBackdrop(second);
    ASSERT_TRUE(runtime.runtime.backdropPrefetch);
    ensureUnderBg(second);
    EXPECT_EQ(runtime.runtime.currentBg, second.bgSheetName);
    EXPECT_EQ(runtime.runtime.sheets.at("under_bg"), runtime.runtime.currentSheet);
    EXPECT_FALSE(runtime.runtime.backdropPrefetch->take(second.bgSheetName)) << "the swap took the decoded atlas";
    ASSERT_EQ(runtime.runtime.mainbg.size(), 3u);
    // Drawing shows that the layers work with the atlas that was decoded ahead, since tiles have
    // to arrive in the current sheet.
    for (const auto& layer : runtime.runtime.mainbg) {
        layer->draw(0.0, 0.0);
    }
    EXPECT_GT(runtime.runtime.currentSheet->tileCount(), 0);

    // A swap to a world that was not decoded ahead loads its own backdrop; the one decoded waits for its world.
    prefetchBackdrop(worlds.all().at(2));
    ensureUnderBg(first);
    EXPECT_EQ(runtime.runtime.currentBg, first.bgSheetName);
    // take() still yields the atlas of the third world, so the swap to another one neither used it
    // up nor dropped it.
    EXPECT_TRUE(runtime.runtime.backdropPrefetch->take(worlds.all().at(2).bgSheetName));
}

TEST_F(BackdropTest, LayersDrawFarthestFirstAndFiveStripsLineTheGround) {
    const World& world = worlds.all().at(0);
    setupUnderBg(world);
    for (const auto& layer : runtime.runtime.mainbg) {
        layer->draw(0.0, 0.0);
    }
    EXPECT_GT(runtime.runtime.currentSheet->tileCount(), 0);

    Group layers;
    addBaseTops(layers, world.id);
    ASSERT_EQ(layers.members.size(), 5u);
    const auto& middle = static_cast<Object&>(*layers.members[2]);
    const auto& left = static_cast<Object&>(*layers.members[0]);
    EXPECT_DOUBLE_EQ(middle.pos.x, 0.0);
    // The strips lie side by side around the middle one at x = 0: index 0 is two strip widths to
    // its left.
    EXPECT_DOUBLE_EQ(left.pos.x, -2.0 * middle.w);
    EXPECT_DOUBLE_EQ(middle.pos.y, 600.0 + 10.0);
    EXPECT_EQ(left.svg, middle.svg); // one art shared by all five
}

TEST_F(BackdropTest, TheBossBarIsCentredUnderItsArtAndShowsTheShareOfHealth) {
    BossHealthBar bar;
    ASSERT_TRUE(bar.svg);
    const double artWidth = bar.svg->getMaxX() - bar.svg->getMinX();
    // The art need not start at 0, so its own left edge counts too: art from 10 to 210 would need
    // nx = 290, as 290 + 10 + 100 = 400.
    EXPECT_NEAR(bar.nx + bar.svg->getMinX() + artWidth / 2.0, 400.0, 1e-9);
    EXPECT_DOUBLE_EQ(bar.pos.x, bar.position.minX + bar.nx);
    EXPECT_DOUBLE_EQ(bar.w, bar.position.maxX - bar.position.minX);
    // A scroll factor of 0 keeps the bar in place on the screen while the camera moves.
    EXPECT_EQ(*bar.background->scrollFactor, Vec2(0, 0));
    bar.setValue(0.0); // its boss has died: the bar stays, empty
    // Emptied first, so that the count below comes from the bar's own draw alone.
    runtime.tiles->clear();
    bar.draw();
    EXPECT_GT(runtime.tiles->tileCount(), 2);
}

} // namespace
} // namespace zm
