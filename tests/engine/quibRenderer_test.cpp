/*
 * Checks the order in which a renderer hands sheets to a backend, using a backend that records
 * batches instead of drawing them. Tiles are queued on sheets, the renderer walks its sheet list,
 * and the recorded frame is compared with the expected sheets, layers and tiles. A frame is
 * bracketed by beginFrame and endFrame, with rendering and the debug line between them.
 */
#include "engine/quibRenderer.hpp"

#include "DrawTestHelpers.hpp"

namespace zm {
namespace {

using test::makeSheet;
using test::makeSprite;
using test::renderFrame;

// Reduces the list to raw pointers so that sheets compare by identity. They stay valid because
// each test holds the shared pointers.
std::vector<const quibSpriteSheet*> order(const quibRenderer& renderer) {
    std::vector<const quibSpriteSheet*> sheets;
    for (const auto& sheet : renderer.sheets()) {
        sheets.push_back(sheet.get());
    }
    return sheets;
}

TEST(quibRenderer, ListOperationsKeepEachSheetOnce) {
    auto a = makeSheet(), b = makeSheet(), c = makeSheet();
    quibRenderer renderer;
    renderer.setSpriteSheet(a);
    renderer.setSpriteSheet(b);
    EXPECT_EQ(order(renderer), (std::vector<const quibSpriteSheet*>{a.get(), b.get()}));
    renderer.addAtStart(c);
    EXPECT_EQ(order(renderer), (std::vector<const quibSpriteSheet*>{c.get(), a.get(), b.get()}));
    renderer.setSpriteSheet(c); // already there: moves to the end rather than drawing twice
    EXPECT_EQ(order(renderer), (std::vector<const quibSpriteSheet*>{a.get(), b.get(), c.get()}));
    renderer.removeSheet(a);
    // Removing a sheet that is no longer listed changes nothing.
    renderer.removeSheet(a);
    EXPECT_EQ(order(renderer), (std::vector<const quibSpriteSheet*>{b.get(), c.get()}));
    // A null sheet is ignored, so the list still holds the two sheets from before.
    renderer.setSpriteSheet(nullptr);
    EXPECT_EQ(renderer.sheets().size(), 2u);
}

TEST(quibRenderer, DrawsSheetsInListOrderThenLayersThenQueueOrder) {
    auto tiles = makeSheet(), enemies = makeSheet(), backdrop = makeSheet();
    quibRenderer renderer;
    renderer.setSpriteSheet(tiles);
    renderer.setSpriteSheet(enemies);
    renderer.addAtStart(backdrop);
    const quibSprite sprite = makeSprite(0, 0, 4, 4);
    // Queue out of order on purpose; x tells the tiles apart.
    tiles->addTile(sprite, 1, 0, 2, 0, 255, 255, 255, 255);
    // Goes to a lower layer than the tile before it, so it must be drawn first although it was
    // queued second.
    tiles->addTile(sprite, 2, 0, 0, 0, 255, 255, 255, 255);
    tiles->addTile(sprite, 3, 0, 2, 0, 255, 255, 255, 255);
    enemies->addTile(sprite, 4, 0, 1, 0, 255, 255, 255, 255);
    backdrop->addTile(sprite, 5, 0, 0, 0, 255, 255, 255, 255);

    RecordingBackend backend;
    const RecordedFrame& frame = renderFrame(backend, renderer);
    struct Expected {
        const quibSpriteSheet* sheet;
        int layer;
        std::vector<float> xs;
    };
    const std::vector<Expected> expected = {
        {backdrop.get(), 0, {5}}, {tiles.get(), 0, {2}}, {tiles.get(), 2, {1, 3}}, {enemies.get(), 1, {4}}};
    // Must stop the test on a mismatch, because the loop below indexes the recorded batches by the
    // expected count.
    ASSERT_EQ(frame.batches.size(), expected.size()); // empty layers are not drawn
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(frame.batches[i].sheet, expected[i].sheet) << i;
        EXPECT_EQ(frame.batches[i].layer, expected[i].layer) << i;
        std::vector<float> xs;
        for (const RecordedTile& tile : frame.batches[i].tiles) {
            xs.push_back(tile[kTopLeft].x);
        }
        // Within layer 2 of the tiles sheet the order stays 1 then 3, the order of queueing.
        EXPECT_EQ(xs, expected[i].xs) << i;
    }
    EXPECT_EQ(frame.tilesOf(*tiles, 2).size(), 2u);
    EXPECT_EQ(frame.allTiles().size(), 5u);
}

TEST(RecordingBackend, KeepsOnlyTheLastFrame) {
    auto sheet = makeSheet();
    quibRenderer renderer;
    renderer.setSpriteSheet(sheet);
    const quibSprite sprite = makeSprite(0, 0, 4, 4);
    RecordingBackend backend(320, 480);
    EXPECT_EQ(backend.width(), 320);
    for (int frame = 1; frame <= 3; ++frame) {
        sheet->clear();
        // Frame n queues n tiles. A recording that piled frames up would hold 1 + 2 + 3 = 6 tiles
        // at the end; the last frame alone holds 3.
        for (int i = 0; i < frame; ++i) {
            sheet->addTile(sprite, i, 0, 0, 0, 255, 255, 255, 255);
        }
        backend.beginFrame({1, 2, 3});
        renderer.render(backend);
        backend.drawDebugLine("touch count 2");
        backend.endFrame();
    }
    const RecordedFrame& last = backend.lastFrame();
    EXPECT_EQ(last.number, 3);
    EXPECT_EQ(backend.framesEnded(), 3);
    EXPECT_EQ(last.background, quibColor(1, 2, 3));
    EXPECT_EQ(last.debugLine, "touch count 2");
    ASSERT_EQ(last.batches.size(), 1u);
    EXPECT_EQ(last.batches[0].tiles.size(), 3u);
    FrameImage image;
    // The recording backend has no pixels to give and says so through the return value.
    EXPECT_FALSE(backend.readPixels(image));
}

} // namespace
} // namespace zm
