#include "engine/ZMEntity.hpp"

#include "engine/SHSpace.hpp"

#include "DrawTestHelpers.hpp"

namespace zm {
namespace {

using test::expectCorners;
using test::makeSheet;
using test::makeSprite;
using test::tileAt;

TEST(ZMEntity, StretchesTheSpriteOverItsBoxThroughTheCamera) {
    auto sheet = makeSheet();
    ZMEntity entity(sheet);
    entity.setSprite(std::make_shared<quibSprite>(makeSprite(0, 0, 4, 4)));
    entity.setPosition(10.7, 20);
    entity.setWidth(30);
    entity.setHeight(40);
    entity.setTint(200, 100, 50, 128);
    entity.setCamera(5, 0, 2);
    entity.draw();
    // Zoom 2 on both axes; the corner is truncated, the size is not.
    expectCorners(tileAt(sheet->layerVertices(0), 0), {{11, 40}, {71, 40}, {11, 120}, {71, 120}});
    EXPECT_EQ(sheet->layerVertices(0)[0].color, (VertexColor{100, 50, 25, 128})); // premultiplied by the entity

    sheet->clear();
    entity.setScrollFactor(0, 0); // fixed on screen
    entity.setCamera(-13.5, 99, 3);
    entity.draw();
    expectCorners(tileAt(sheet->layerVertices(0), 0), {{10, 20}, {40, 20}, {10, 60}, {40, 60}});
}

TEST(ZMEntity, DrawsNothingWithoutSheetOrSprite) {
    auto sheet = makeSheet();
    ZMEntity entity;
    entity.setSprite(std::make_shared<quibSprite>(makeSprite(0, 0, 4, 4)));
    entity.draw();
    ZMEntity noSprite(sheet);
    noSprite.draw();
    EXPECT_EQ(sheet->tileCount(), 0);
}

class SHSpaceTest : public testing::Test {
protected:
    std::shared_ptr<quibSpriteSheet> sheet = makeSheet();
    SHSpace space{sheet, 800, 600};

    std::vector<Point> copies(double scrollX, double scrollY) {
        sheet->clear();
        space.draw(scrollX, scrollY);
        std::vector<Point> at;
        const auto v = sheet->layerVertices(0);
        for (std::size_t i = 0; i < v.size(); i += 4) {
            at.push_back({v[i].x, v[i].y});
        }
        return at;
    }
};

TEST_F(SHSpaceTest, RepeatsAcrossTheViewAndMovesByAFractionOfTheScroll) {
    space.setSpaceSprite(std::make_shared<quibSprite>(makeSprite(0, 0, 300, 200)));
    space.setSpeed(0.25, 0.5);
    space.setLoopY(false);
    // At scroll 0 the row rests on the bottom of the view: 800 px need three copies.
    EXPECT_EQ(copies(0, 0), (std::vector<Point>{{0, 400}, {300, 400}, {600, 400}}));
    // Scrolling right 400 moves the layer left 100; scrolling up 100 lowers it 50.
    EXPECT_EQ(copies(400, -100), (std::vector<Point>{{-100, 450}, {200, 450}, {500, 450}}));
    EXPECT_EQ(copies(-400, 0).front().x, -200); // leftward scroll wraps the same way
    EXPECT_TRUE(copies(0, 2000).empty());       // the row has left the view
}

TEST_F(SHSpaceTest, LoopYFillsTheViewVertically) {
    space.setSpaceSprite(std::make_shared<quibSprite>(makeSprite(0, 0, 400, 250)));
    space.setColor(255, 255, 255, 128);
    const auto at = copies(0, 0);
    // Rows at 350, 100 and -150 cover 0..600; two copies per row.
    ASSERT_EQ(at.size(), 6u);
    EXPECT_EQ(at.front().y, -150);
    EXPECT_EQ(at.back().y, 350);
    EXPECT_EQ(sheet->layerVertices(0)[0].color, (VertexColor{128, 128, 128, 128}));
}

} // namespace
} // namespace zm
