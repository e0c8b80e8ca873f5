/*
 * Draws gradients and health bars into a scene fixture and reads back the corners of the queued
 * tiles. Tiles pile up across draws until the queue is cleared, so the tile index tells which
 * draw, or which part of a bar, is being looked at. Colours are held as unclamped doubles on the
 * objects and become bytes at drawing, which is why some tests compare both sides.
 */
#include "core/GradientObject.hpp"

#include "core/Camera.hpp"
#include "core/HealthBar.hpp"
#include "core/MultiStopGradient.hpp"
#include "core/SceneFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::SceneRuntime;

// The first colour becomes c1, the top edge, and the second the bottom edge. Each call makes new
// colour objects, so changing one gradient cannot affect another.
std::shared_ptr<GradientObject> sky(double x, double y, double w, double h) {
    return std::make_shared<GradientObject>(x, y, w, h, std::make_shared<quibColor>(10, 20, 30, 255),
                                            std::make_shared<quibColor>(200, 150, 100, 255));
}

VertexColor colourAt(const SceneRuntime& scene, std::size_t tile, int corner) {
    return scene.corner(tile, corner).color;
}

} // namespace

TEST(GradientObject, TopColourAboveBottomColourBelow) {
    SceneRuntime scene;
    sky(0, 0, 800, 400)->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    EXPECT_EQ(colourAt(scene, 0, kTopLeft), (VertexColor{10, 20, 30, 255}));
    EXPECT_EQ(colourAt(scene, 0, kTopRight), (VertexColor{10, 20, 30, 255}));
    EXPECT_EQ(colourAt(scene, 0, kBottomLeft), (VertexColor{200, 150, 100, 255}));
    EXPECT_EQ(colourAt(scene, 0, kBottomRight), (VertexColor{200, 150, 100, 255}));
    EXPECT_FLOAT_EQ(scene.corner(0, kBottomRight).y, 400);
}

TEST(GradientObject, OffCameraIsNotQueued) {
    SceneRuntime scene;
    // The view is 800 x 600. Sharing an edge is not overlap: this one starts at y 600, the next
    // ends at x 0.
    sky(0, 600, 800, 100)->draw();  // only touches the bottom edge
    sky(-100, 0, 100, 100)->draw(); // only touches the left edge
    EXPECT_EQ(scene.queuedTiles(), 0u);
}

TEST(GradientObject, FixedGradientStaysInPlaceWhateverTheCamera) {
    SceneRuntime scene;
    Camera& cam = scene.camera();
    cam.scroll = {300, -200};
    cam.scale = 2.5;
    cam.shakeOffset = {4, 4};
    auto g = sky(0, 0, 800, 400);
    // A factor of zero takes out zoom and shake as well as scroll, so the corners below are the
    // plain position and size.
    g->setScrollFactor(std::make_shared<Vec2>(0, 0));
    g->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    EXPECT_FLOAT_EQ(scene.corner(0, kTopLeft).x, 0);
    EXPECT_FLOAT_EQ(scene.corner(0, kBottomRight).x, 800);
    EXPECT_FLOAT_EQ(scene.corner(0, kBottomRight).y, 400);
}

TEST(GradientObject, TintTopReachesTheDrawingAtTheNextUpdate) {
    SceneRuntime scene;
    auto g = sky(0, 0, 800, 400);
    g->tintTop = std::make_shared<Tint>(Tint{0, 0, 0, 255});
    g->tintTop->r = 128; // as a tween step would
    g->draw();
    // Setting tintTop changes nothing by itself; update carries it over to the drawn colour.
    // Without that call the old top colour would stay.
    EXPECT_EQ(colourAt(scene, 0, kTopLeft), (VertexColor{10, 20, 30, 255}));
    g->update();
    g->draw();
    // The first draw is still queued as tile 0, so the second is tile 1.
    EXPECT_EQ(colourAt(scene, 1, kTopLeft), (VertexColor{128, 0, 0, 255}));
}

TEST(GradientObject, ColoursOutsideTheRangeAreClampedNotWrapped) {
    SceneRuntime scene;
    auto g = sky(0, 0, 800, 400);
    g->c1->set(300, -20, 128, 255);
    g->draw();
    // Wrapping to a byte would have turned 300 into 44 and -20 into 236.
    EXPECT_EQ(colourAt(scene, 0, kTopLeft), (VertexColor{255, 0, 128, 255}));
    EXPECT_DOUBLE_EQ(g->c1->r, 300); // the colour itself keeps its real value
}

TEST(MultiStopGradient, OneBandPerPairOfStopsWithPremultipliedColours) {
    SceneRuntime scene;
    MultiStopGradient g(0, 100, 800, 400,
                        {{0, quibColor(255, 0, 0, 255)}, {0.5, quibColor(0, 255, 0, 128)}, {1, quibColor(0, 0, 255)}});
    g.draw();
    ASSERT_EQ(scene.queuedTiles(), 2u);
    EXPECT_FLOAT_EQ(scene.corner(0, kTopLeft).y, 100);
    // The middle stop lies at 100 + 0.5 * 400 = 300, where the first band ends and the second
    // begins.
    EXPECT_FLOAT_EQ(scene.corner(0, kBottomLeft).y, 300);
    EXPECT_FLOAT_EQ(scene.corner(1, kTopLeft).y, 300);
    EXPECT_FLOAT_EQ(scene.corner(1, kBottomLeft).y, 500);
    // Green is multiplied by alpha: 255 * 128 / 255 = 128. Both bands must carry the same colour
    // at their shared edge, or a seam would show.
    EXPECT_EQ(colourAt(scene, 0, kBottomLeft), (VertexColor{0, 128, 0, 128}));
    EXPECT_EQ(colourAt(scene, 1, kTopLeft), (VertexColor{0, 128, 0, 128}));
    // Drawing the bands must leave the gradient's own position and height as they were.
    EXPECT_DOUBLE_EQ(g.pos.y, 100);
    EXPECT_DOUBLE_EQ(g.h, 400);

    scene.tiles->clear();
    // One stop forms no pair, so there is no band to draw.
    MultiStopGradient single(0, 0, 800, 400, {{0, quibColor(255, 0, 0, 255)}});
    single.draw();
    EXPECT_EQ(scene.queuedTiles(), 0u);
}

namespace {

/// Width and top-left colour of the bar's fill, the third tile it queues.
struct Fill {
    double width;
    VertexColor colour;
};

// Clears the queue first so that the fill is tile 2 however often the bar was drawn before. The
// width is taken from the queued corners, so it shows what is drawn and not what the bar stores.
Fill drawnFill(const SceneRuntime& scene, HealthBar& bar) {
    scene.tiles->clear();
    bar.draw();
    EXPECT_EQ(scene.queuedTiles(), 3u);
    const Vertex& tl = scene.corner(2, kTopLeft);
    return {scene.corner(2, kTopRight).x - tl.x, tl.color};
}

} // namespace

TEST(HealthBar, FillShrinksAndTurnsRedAsTheValueFalls) {
    SceneRuntime scene(640, 480); // r_scale 2: padding 4
    HealthBar bar(100, 100, 108, 20);
    EXPECT_DOUBLE_EQ(bar.padding, 4);
    bar.max = 10;
    bar.setValue(5);
    // At f = 5 / 10 the tint is halfway between the empty and full colours: r = 173 * 0.5 + 246 *
    // 0.5 = 209.5.
    EXPECT_EQ(*bar.valueobj->tint, (Tint{209.5, 157.5, 77.5, 255}));
    const Fill half = drawnFill(scene, bar);
    // The inner width is 108 - 2 * 4 = 100, and half of it is filled.
    EXPECT_DOUBLE_EQ(half.width, 50);
    EXPECT_FLOAT_EQ(scene.corner(2, kTopLeft).x, 104); // keeps its left edge

    // A negative value counts as zero: no width and the pure empty colour, not a bar growing to
    // the left.
    bar.setValue(-3);
    const Fill empty = drawnFill(scene, bar);
    EXPECT_DOUBLE_EQ(empty.width, 0);
    EXPECT_EQ(empty.colour, (VertexColor{246, 60, 60, 255}));
}

TEST(HealthBar, ValueAboveMaxOverflowsTheFrameWithClampedColours) {
    SceneRuntime scene(640, 480);
    HealthBar bar(0, 0, 108, 20);
    bar.max = 10;
    bar.setValue(100); // f = 10: r = 1730 - 2214, g = 2550 - 540, b = 950 - 540
    EXPECT_DOUBLE_EQ(bar.valueobj->tint->r, -484);
    const Fill over = drawnFill(scene, bar);
    // The fraction has no upper limit, so ten times the inner width of 100 is drawn.
    EXPECT_DOUBLE_EQ(over.width, 1000);
    EXPECT_EQ(over.colour, (VertexColor{0, 255, 255, 255}));
}

TEST(HealthBar, PartsMoveAndShareOneScrollFactor) {
    SceneRuntime scene(640, 480);
    HealthBar bar(0, 0, 108, 20);
    bar.setPosition(50, 60);
    EXPECT_EQ(bar.background->pos, Vec2(50, 60));
    EXPECT_EQ(bar.centerbg->pos, Vec2(54, 64));
    EXPECT_EQ(bar.valueobj->pos, Vec2(54, 64));
    bar.setScrollFactor(0, 0);
    // Compares pointers: the parts hold the same factor object, so a change through one reaches
    // the others.
    EXPECT_EQ(bar.background->scrollFactor, bar.valueobj->scrollFactor);
    EXPECT_EQ(*bar.centerbg->scrollFactor, Vec2(0, 0));
    // The bar's own factor is separate from that of its parts and keeps its default.
    EXPECT_EQ(*bar.scrollFactor, Vec2(1, 1));
}

} // namespace zm
