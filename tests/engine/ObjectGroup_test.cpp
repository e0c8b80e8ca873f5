/*
 * Checks that a group of coloured quads becomes the right vertices on its sprite sheet. A test
 * adds quads, changes the transform, tint, placement or camera, draws into the sheet and reads
 * back what was queued, four vertices to a tile. Queued tiles stay until the sheet is cleared, so
 * a clear comes before each measured draw. The sheet also carries the millisecond clock that an
 * explosion runs on.
 */
#include "engine/ObjectGroup.hpp"

#include "DrawTestHelpers.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zm {
namespace {

using test::expectAt;
using test::expectCorners;
using test::makeSheet;
using test::makeSprite;
using test::tileAt;

// Corners go left to right, then top to bottom: rect(10, 0, 10, 10) gives (10, 0), (20, 0), (10,
// 10), (20, 10). Listing them clockwise instead would swap the last two and twist the quad.
Corners rect(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
}

// The sheet must stay declared above the group, because members are initialised in declaration
// order and the group is built from it.
class ObjectGroupTest : public testing::Test {
protected:
    std::shared_ptr<quibSpriteSheet> sheet = makeSheet();
    quibSprite white = makeSprite(10, 20, 4, 4);
    ObjectGroup group{sheet};

    // Clearing first leaves just this draw in the default layer, so index 0 is the group's first
    // visible quad. The span does not own the vertices.
    std::span<const Vertex> drawn(double scrollX = 0, double scrollY = 0, double scale = 1) {
        sheet->clear();
        group.draw(scrollX, scrollY, scale);
        return sheet->layerVertices(sheet->defaultLayer());
    }
};

TEST_F(ObjectGroupTest, BoundsFollowTheTransformButNotThePosition) {
    EXPECT_EQ(group.getMaxX(), 0.0); // empty
    group.addCorners(white, rect(0, 0, 10, 20), {255, 0, 0});
    // Reaches from -5 to -3 across and 5 to 7 down, so it extends the first quad's box on the left
    // side alone: x -5 to 10, y still 0 to 20.
    group.addCorners(white, rect(-5, 5, 2, 2), {255, 0, 0});
    group.setPosition(100, 100);
    EXPECT_EQ(group.getMinX(), -5);
    EXPECT_EQ(group.getMaxX(), 10);
    EXPECT_EQ(group.getMinY(), 0);
    EXPECT_EQ(group.getMaxY(), 20);
    // The bounds scale about the origin: -5 * 2 = -10 and 20 * 3 = 60.
    group.scale(2, 3);
    EXPECT_EQ(group.getMinX(), -10);
    EXPECT_EQ(group.getMaxY(), 60);
}

TEST_F(ObjectGroupTest, TransformsApplyInCallOrder) {
    group.addCorners(white, rect(0, 0, 10, 10), {255, 255, 255});
    struct Case {
        const char* name;
        std::function<void(ObjectGroup&)> apply;
        Point topRight; // where the art's (10, 0) ends up
    };
    // Each call acts on the result of the calls before it. For the corner (10, 0), scaling first
    // gives 10 * 2 + 1 = 21, while translating first gives (10 + 1) * 2 = 22. With y pointing
    // down, a positive quarter turn is clockwise and takes (10, 0) to (0, 10).
    const std::vector<Case> cases = {
        {"scale", [](ObjectGroup& g) { g.scale(2, 3); }, {20, 0}},
        {"translate", [](ObjectGroup& g) { g.translate(5, -5); }, {15, -5}},
        {"scale then translate", [](ObjectGroup& g) { g.scale(2, 2), g.translate(1, 1); }, {21, 1}},
        {"translate then scale", [](ObjectGroup& g) { g.translate(1, 1), g.scale(2, 2); }, {22, 2}},
        {"rotate clockwise", [](ObjectGroup& g) { g.rotate(M_PI / 2); }, {0, 10}},
        {"rotate around centre", [](ObjectGroup& g) { g.rotateAround(M_PI, 5, 5); }, {0, 10}},
        {"scale then rotate", [](ObjectGroup& g) { g.scale(2, 1), g.rotate(M_PI / 2); }, {0, 20}},
    };
    for (const Case& c : cases) {
        // The cases share one group, so without the reset each would build on the transform of the
        // one before.
        group.resetTransform();
        c.apply(group);
        const auto v = drawn();
        // A tolerance is needed because M_PI is rounded, so a quarter turn does not give an exact
        // zero.
        EXPECT_NEAR(v[kTopRight].x, c.topRight.x, 1e-4) << c.name;
        EXPECT_NEAR(v[kTopRight].y, c.topRight.y, 1e-4) << c.name;
    }
}

TEST_F(ObjectGroupTest, StoreTransformSetsWhatResetReturnsTo) {
    group.addCorners(white, rect(0, 0, 10, 10), {255, 255, 255});
    group.scale(2, 2);
    group.resetTransform(); // nothing stored yet: back to the art as added
    EXPECT_EQ(group.getMaxX(), 10);
    group.scale(2, 2);
    group.storeTransform();
    // These two steps come after the store, so the next reset must drop both and keep the scale.
    group.rotate(1.0);
    group.translate(7, 7);
    group.resetTransform();
    // Compared exactly: the stored matrix has to come back as it was, with no rounding left over
    // from the rotation.
    EXPECT_EQ(group.transform(), (Affine{2, 0, 0, 2, 0, 0}));
    EXPECT_EQ(group.getMaxX(), 20);
}

TEST_F(ObjectGroupTest, DrawsThroughTheCameraWithItsScrollFactor) {
    group.addCorners(white, rect(0, 0, 10, 10), {255, 255, 255});
    // With scroll (20, 10) and zoom 2 the top left lands at ((100 - 20) * 2, (50 - 10) * 2) =
    // (160, 80), and the 10 px sides become 20.
    group.setPosition(100, 50);
    // Moves with the world: (p + pos - scroll) * zoom.
    expectCorners(tileAt(drawn(20, 10, 2), 0), {{160, 80}, {180, 80}, {160, 100}, {180, 100}});
    // Fixed on screen: scroll and zoom ignored.
    group.setScrollFactor(0, 0);
    expectCorners(tileAt(drawn(20, 10, 2), 0), rect(100, 50, 10, 10));
    // Half: half the scroll, zoom 1 + (2 - 1) * 0.5.
    group.setScrollFactor(0.5, 0.5);
    // The factor halves the scroll to (10, 5) and the zoom's excess over 1 to 0.5, which puts the
    // corner at (135, 67.5).
    expectAt(drawn(20, 10, 2)[kTopLeft], (100 - 10) * 1.5, (50 - 5) * 1.5);
}

TEST_F(ObjectGroupTest, TintMultipliesQuadColoursAndIsPremultiplied) {
    group.addCorners(white, rect(0, 0, 4, 4), {200, 100, 50, 255});
    group.addCorners(white, rect(0, 0, 4, 4), {255, 255, 255, 0}); // a touch region: invisible
    group.setColor(255, 255, 255, 128);
    const auto v = drawn();
    ASSERT_EQ(v.size(), 4u); // the invisible quad is not queued
    // Tint alpha 128 over the opaque quad gives alpha 128, and each colour is then multiplied by
    // it: 200 * 128 / 255 is about 100, 100 becomes 50 and 50 becomes 25.
    EXPECT_EQ(v[0].color, (VertexColor{100, 50, 25, 128}));
    // Leaving out alpha makes the tint opaque again rather than keeping the earlier 128. Red is
    // now 200 * 128 / 255, green stays 100 and blue drops to 0.
    group.setColor(128, 255, 0);
    EXPECT_EQ(drawn()[0].color, (VertexColor{100, 100, 0, 255}));
    // Texture corners follow the sprite's rectangle in the shared corner order.
    EXPECT_FLOAT_EQ(v[kTopLeft].u, 10.0f / 256);
    // The sprite starts at (10, 20) and is 4 px wide and high, so its far corner is (14, 24),
    // divided by the 256 px texture size.
    EXPECT_FLOAT_EQ(v[kBottomRight].u, 14.0f / 256);
    EXPECT_FLOAT_EQ(v[kBottomRight].v, 24.0f / 256);
}

TEST_F(ObjectGroupTest, StrokeQuadsGetSoftEdgesOnlyWithTheCircle) {
    group.addCorners(white, rect(0, 0, 10, 10), {255, 255, 255}, true);
    // The last argument above asks for soft edges, but with no circle sprite set the quad is drawn
    // plain.
    EXPECT_EQ(drawn().size(), 4u);
    group.setCircle(std::make_shared<quibSprite>(makeSprite(100, 100, 32, 32)));
    const auto v = drawn();
    // One tile for the quad itself and one band for each of its four sides.
    ASSERT_EQ(v.size(), 5u * 4);
    // Each band starts on an edge in the quad's colour and ends a pixel outside, transparent.
    for (std::size_t band = 1; band < 5; ++band) {
        // Tile 0 is the quad, so the bands start at tile 1.
        const Vertex* b = &v[band * 4];
        EXPECT_EQ(b[kTopLeft].color.a, 255);
        EXPECT_EQ(b[kBottomLeft].color.a, 0);
        const float outX = b[kBottomLeft].x, outY = b[kBottomLeft].y;
        // Which side a band belongs to is left open: its outer edge merely has to lie beyond the 0
        // to 10 square on some axis.
        EXPECT_TRUE(outX < 0 || outX > 10 || outY < 0 || outY > 10) << band;
    }
}

TEST_F(ObjectGroupTest, DrawLineIsABandBetweenScreenPoints) {
    group.setCircle(std::make_shared<quibSprite>(makeSprite(100, 100, 32, 32)));
    group.setPosition(500, 500); // screen points: the group's placement does not apply
    sheet->clear();
    group.drawLine(10, 20, 110, 20, 255, 0, 0, 128, 5);
    const auto v = sheet->layerVertices(0);
    // The core and a feather along each long side make three tiles.
    ASSERT_EQ(v.size(), 3u * 4);
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const Vertex& vertex : v) {
        minY = std::min(minY, vertex.y), maxY = std::max(maxY, vertex.y);
        minX = std::min(minX, vertex.x), maxX = std::max(maxX, vertex.x);
    }
    // The ends get no feather, so the band stops exactly at the two given x values.
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 110);
    EXPECT_FLOAT_EQ(maxY - minY, 6); // 4 px core and a pixel of feather each side
    // Premultiplied red: 255 * 128 / 255 = 128.
    EXPECT_EQ(v[0].color, (VertexColor{128, 0, 0, 128}));
}

TEST_F(ObjectGroupTest, ExplodeScattersFadesAndEndsOnTheSheetClock) {
    group.addCorners(white, rect(0, 0, 10, 10), {255, 255, 255});
    group.addCorners(white, rect(30, 0, 10, 10), {255, 255, 255});
    // The explosion counts from the sheet's time when explode() is called, so the clock is set to
    // 1000 ms beforehand and the first draw shows the pieces unmoved.
    sheet->update(1000);
    group.explode();
    const auto atStart = drawn();
    expectCorners(tileAt(atStart, 0), rect(0, 0, 10, 10));
    sheet->update(1500);
    const auto later = drawn();
    ASSERT_EQ(later.size(), 8u);
    // Vertices 0 and 4 are the top left corners of the two quads, which started at x = 0 and x =
    // 30.
    EXPECT_LT(later[0].x, 0.0f);  // the left piece flies left
    EXPECT_GT(later[4].x, 30.0f); // the right one right
    EXPECT_LT(later[0].color.a, 255);
    // The duration is in seconds and the clock in milliseconds; the extra 1 puts the draw just
    // past the end.
    sheet->update(1000 + ObjectGroup::explodeDuration * 1000 + 1);
    EXPECT_TRUE(drawn().empty());
}

// Guards against stale results being reused. One group is drawn, changed and drawn again; a second
// gets the same build and change but has never been drawn. Both must queue identical bytes.
TEST_F(ObjectGroupTest, ARedrawAfterAnyChangeMatchesAGroupDrawnForTheFirstTime) {
    const auto build = [this](ObjectGroup& g) {
        g.addCorners(white, rect(0, 0, 10, 10), {200, 100, 50}, true);
        g.addCorners(white, rect(3, 4, 5, 6), {10, 20, 30, 128});
        g.setCircle(std::make_shared<quibSprite>(makeSprite(100, 100, 32, 32)));
        g.setPosition(40, 30);
    };
    struct Case {
        const char* name;
        std::function<void(ObjectGroup&)> change;
        // The defaults repeat the camera of the first draw, so a case that leaves them alone tests
        // its change by itself.
        double scrollX = 5, scrollY = 6, scale = 1.5; // the camera of the draw after the change
    };
    const std::vector<Case> cases = {
        {"nothing", [](ObjectGroup&) {}},
        {"camera scroll", [](ObjectGroup&) {}, 7, 6, 1.5},
        {"camera zoom", [](ObjectGroup&) {}, 5, 6, 2.0},
        {"position", [](ObjectGroup& g) { g.setPosition(41, 30); }},
        {"tint", [](ObjectGroup& g) { g.setColor(255, 255, 255, 200); }},
        {"transform", [](ObjectGroup& g) { g.rotate(0.3); }},
        {"scroll factor", [](ObjectGroup& g) { g.setScrollFactor(0.5, 1); }},
        {"a new quad",
         [this](ObjectGroup& g) {
             g.addCorners(white, rect(1, 1, 2, 2), {0, 255, 0});
         }},
        {"no circle", [](ObjectGroup& g) { g.setCircle(nullptr); }},
        {"another sheet", [](ObjectGroup& g) { g.setSheet(makeSheet(512, 128)); }},
        {"texture size", // last: the sheet of the cases is changed for good
         [](ObjectGroup& g) {
             TextureImage image;
             image.width = 512;
             image.height = 128;
             g.sheet()->setTextureImage(std::move(image));
         }},
    };
    for (const Case& c : cases) {
        ObjectGroup redrawn{sheet};
        build(redrawn);
        sheet->clear();
        redrawn.draw(5, 6, 1.5);
        c.change(redrawn);
        // Takes the sheet from the changed group, since the change may have replaced it or altered
        // its texture size.
        ObjectGroup fresh{redrawn.sheet()};
        build(fresh);
        c.change(fresh);
        // Copies the bytes out because both groups can share a sheet, and the second call clears
        // what the first one queued.
        const auto queued = [&c](const ObjectGroup& g) {
            g.sheet()->clear();
            g.draw(c.scrollX, c.scrollY, c.scale);
            const auto v = g.sheet()->layerVertices(g.sheet()->defaultLayer());
            return std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(v.data()),
                                             reinterpret_cast<const std::uint8_t*>(v.data() + v.size()));
        };
        const std::vector<std::uint8_t> expected = queued(fresh);
        // Two empty results would match without proving anything.
        EXPECT_FALSE(expected.empty()) << c.name;
        EXPECT_EQ(queued(redrawn), expected) << c.name;
    }
}

TEST_F(ObjectGroupTest, ADrawCutShortByAFullBatchIsDrawnWholeOnceThereIsRoom) {
    // Room for three tiles in all. Two are taken below, so just one of the group's two quads fits.
    auto small = makeSheet(256, 256, 3);
    ObjectGroup g{small};
    for (int i = 0; i < 2; ++i) {
        g.addCorners(white, rect(i * 10, 0, 10, 10), {255, 255, 255});
    }
    small->clear();
    small->addTiles(std::vector<Vertex>(2 * kVerticesPerTile), 0); // others filled most of the batch
    testing::internal::CaptureStderr();
    g.draw(0, 0, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tile batch full"), std::string::npos);
    EXPECT_EQ(small->tileCount(), 3);
    small->clear();
    g.draw(0, 0, 1);
    // Keeping the cut-short result for reuse would give one tile here instead of two.
    ASSERT_EQ(small->tileCount(), 2);
    expectCorners(tileAt(small->layerVertices(0), 1), rect(10, 0, 10, 10));
}

} // namespace
} // namespace zm
