/*
 * Checks where objects end up on screen, first through the offset functions and then through the
 * corners of the tiles they queue. The drawing paths treat the camera differently: the sprite tile
 * follows scroll alone, the stretched sprite adds zoom, svg art also shakes, and the plain white
 * box ignores the camera. Positions are cut to whole pixels toward zero, so many inputs carry a
 * fraction that shows which way they went. Tiles stay queued until cleared, and tile indexes count
 * from there.
 */
#include "core/Object.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/SceneFixture.hpp"
#include "engine/ObjectGroup.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::SceneRuntime;

// The sprite puts draw on the tile path; without one an object falls back to the white box.
std::shared_ptr<Object> spriteObject(SceneRuntime& scene, double x, double y, double w = 8, double h = 8) {
    auto o = std::make_shared<Object>(x, y, w, h);
    o->sprite = scene.sprite("white.png");
    return o;
}

Point topLeft(const SceneRuntime& scene, std::size_t tile = 0, int layer = 0) {
    const Vertex& v = scene.corner(tile, kTopLeft, layer);
    return {v.x, v.y};
}

Point bottomRight(const SceneRuntime& scene, std::size_t tile = 0, int layer = 0) {
    const Vertex& v = scene.corner(tile, kBottomRight, layer);
    return {v.x, v.y};
}

} // namespace

TEST(ObjectOffsets, CameraOffsetsTruncateTowardZero) {
    SceneRuntime scene;
    Camera cam(0, 0, 800, 600);
    struct Case {
        const char* name;
        Vec2 pos, scroll, shake;
        double scale;
        Vec2 plain, zoomed;
    };
    // Offsets lose their fraction toward zero: 0 - 10.6 gives -10 where flooring would give -11.
    // Shake is subtracted before the zoom, so the last case is (10 - 1) * 2 = 18 and not 10 * 2 -
    // 1 = 19.
    for (const Case& c : {
             Case{"scroll with a fraction", {0, 0}, {10.6, 0}, {0, 0}, 1, {-10, 0}, {-10, 0}},
             Case{"positive fraction", {20.9, 5.5}, {0, 0}, {0, 0}, 1, {20, 5}, {20, 5}},
             Case{"zoom doubles", {10, 10}, {5, 5}, {0, 0}, 2, {5, 5}, {10, 10}},
             Case{"only the zoomed offset shakes", {10, 10}, {0, 0}, {3.5, -2.5}, 1, {10, 10}, {6, 12}},
             Case{"zoom and shake", {10, 10}, {0, 0}, {1, 1}, 2, {10, 10}, {18, 18}},
         }) {
        Object o(c.pos.x, c.pos.y, 4, 6);
        cam.scroll = c.scroll;
        cam.shakeOffset = c.shake;
        cam.scale = c.scale;
        EXPECT_EQ(o.getCameraOffset(cam), c.plain) << c.name;
        const ScreenBox z = o.getCameraOffsetZoom(cam);
        EXPECT_EQ(Vec2(z.x, z.y), c.zoomed) << c.name;
        EXPECT_DOUBLE_EQ(z.w, 4 * c.scale) << c.name;
        EXPECT_DOUBLE_EQ(z.h, 6 * c.scale) << c.name;
    }
}

TEST(ObjectOffsets, ScrollFactorZeroIgnoresScrollZoomAndShake) {
    SceneRuntime scene;
    Camera cam(3, 4, 800, 600);
    cam.scroll = {120.5, -40};
    cam.scale = 3;
    cam.shakeOffset = {2, 2};
    Object o(10.5, 20, 5, 5);
    o.setScrollFactor(std::make_shared<Vec2>(0, 0));
    // The camera's own place on screen still counts: 10.5 + 3 = 13.5, cut to 13, and 20 + 4 = 24.
    EXPECT_EQ(o.getCameraOffset(cam), Vec2(13, 24));
    const ScreenBox z = o.getCameraOffsetZoom(cam);
    EXPECT_EQ(Vec2(z.x, z.y), Vec2(13, 24));
    EXPECT_DOUBLE_EQ(z.w, 5);
}

TEST(ObjectOffsets, ScrollFactorIsSharedNotCopied) {
    SceneRuntime scene;
    const auto fixed = std::make_shared<Vec2>(0, 0);
    Object a(0, 0, 1, 1);
    Object b(0, 0, 1, 1);
    a.setScrollFactor(fixed);
    b.setScrollFactor(fixed);
    // Changed after both objects took it, so b must see the new value through the shared pointer.
    fixed->set(1, 1);
    EXPECT_EQ(*b.scrollFactor, Vec2(1, 1));
}

TEST(ObjectDrawing, SpriteTileIsQueuedAtTheOffsetWithPremultipliedTint) {
    SceneRuntime scene;
    scene.camera().scroll = {10.6, 0};
    scene.camera().shakeOffset = {5, 5}; // the tile path does not shake
    auto o = spriteObject(scene, 100.7, 50);
    o->setColor(200, 100, 50, 128);
    o->setLayer(1);
    o->draw();
    ASSERT_EQ(scene.queuedTiles(1), 1u);
    // 100.7 - 10.6 = 90.1, cut to 90.
    EXPECT_EQ(topLeft(scene, 0, 1), (Point{90, 50}));
    EXPECT_EQ(bottomRight(scene, 0, 1), (Point{98, 58}));
    // Each channel is scaled by alpha 128 / 255: 200 gives 100, 100 gives 50 and 50 gives 25.
    EXPECT_EQ(scene.corner(0, kTopLeft, 1).color, (VertexColor{100, 50, 25, 128}));
}

TEST(ObjectDrawing, SpriteTileTouchingTheScreenEdgeIsCulledUnlessForced) {
    SceneRuntime scene;
    struct Case {
        double x, y;
        bool drawn;
    };
    // Boxes are 8 wide on an 800 x 600 view. At x -8 the box ends exactly at 0 and is culled; at
    // -7.5 half a pixel still reaches in.
    for (const Case& c :
         {Case{800, 0, false}, Case{-8, 0, false}, Case{0, 600, false}, Case{799, 599, true}, Case{-7.5, 0, true}}) {
        scene.tiles->clear();
        auto o = spriteObject(scene, c.x, c.y);
        o->draw();
        EXPECT_EQ(scene.queuedTiles(), c.drawn ? 1u : 0u) << c.x << ", " << c.y;
        o->forceDraw = true;
        o->draw();
        // The forced draw adds one tile to whatever the first draw left, so a culled object goes
        // from 0 to 1.
        EXPECT_EQ(scene.queuedTiles(), c.drawn ? 2u : 1u) << c.x << ", " << c.y;
    }
}

TEST(ObjectDrawing, CullBoxIsCachedOnTheFirstDraw) {
    SceneRuntime scene;
    auto o = spriteObject(scene, 900, 0);
    // Nothing is queued, yet this draw fills cam, the box later draws are tested against. At x 900
    // the object lies outside 800 but would be inside the width of 2000 set below.
    o->draw();
    ASSERT_TRUE(o->cam);
    EXPECT_DOUBLE_EQ(o->cam->w, 800);
    scene.camera().w = 2000; // a wider view later does not widen the cached box
    o->draw();
    EXPECT_EQ(scene.queuedTiles(), 0u);
}

TEST(ObjectDrawing, WithoutASpriteTheWhiteBoxIgnoresTheCamera) {
    SceneRuntime scene;
    scene.camera().scroll = {100, 100};
    Object o(10, 20, 30, 40);
    o.drawType = DrawType::Svg; // but no svg: falls back like a plain object
    o.setColor(255, 0, 0, 128);
    o.draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // With the scroll applied the box would start at (-90, -80).
    EXPECT_EQ(topLeft(scene), (Point{10, 20}));
    EXPECT_EQ(bottomRight(scene), (Point{40, 60}));
    EXPECT_EQ(scene.corner(0, kTopLeft).color, (VertexColor{255, 0, 0, 128})); // not premultiplied
}

TEST(ObjectDrawing, SvgTypeWithoutSvgDrawsItsSpriteTile) {
    SceneRuntime scene;
    auto o = spriteObject(scene, 10, 10);
    o->drawType = DrawType::Svg;
    o->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // The object's svg is empty, so the type alone does not decide the path: the sprite is drawn
    // at its 8 x 8 size.
    EXPECT_EQ(bottomRight(scene), (Point{18, 18}));
}

TEST(ObjectDrawing, StretchedSpriteFollowsZoomWithoutShake) {
    SceneRuntime scene;
    Camera& cam = scene.camera();
    cam.scroll = {5, 5};
    cam.scale = 2;
    cam.shakeOffset = {3, 3};
    auto o = spriteObject(scene, 10, 10, 20, 20);
    o->drawType = DrawType::Stretched;
    o->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // (10 - 5) * 2 = 10; with the shake it would be (10 - 5 - 3) * 2 = 4. The size doubles too,
    // from 20 to 40, which puts the far corner at 50.
    EXPECT_EQ(topLeft(scene), (Point{10, 10}));
    EXPECT_EQ(bottomRight(scene), (Point{50, 50}));
}

TEST(ObjectDrawing, SvgArtIsPlacedAtPosAndShakes) {
    SceneRuntime scene;
    auto art = std::make_shared<ObjectGroup>(scene.tiles);
    // The corners are local to the art, starting at (0, 0), so the object's position is added when
    // it is drawn.
    art->addCorners(*scene.sprite("white.png"), Corners{{0, 0}, {4, 0}, {0, 4}, {4, 4}}, quibColor());
    Object o(100, 50, 4, 4);
    o.svg = art;
    o.drawType = DrawType::Svg;
    scene.camera().shakeOffset = {3, -2};
    o.draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // Shake is subtracted: 100 - 3 = 97 and 50 + 2 = 52.
    EXPECT_EQ(topLeft(scene), (Point{97, 52}));
}

TEST(ObjectDrawing, LineBandRunsPastBothEnds) {
    SceneRuntime scene;
    Object beam(0, 0, 1, 1);
    beam.sprite = scene.sprite("white.png");
    beam.drawLine({0, 0}, {10, 0}, 2);
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // Takes the extent over the tile's vertices, so the test does not depend on which corner of
    // the band comes first.
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < kVerticesPerTile; ++i) {
        const Vertex& v = scene.corner(0, i);
        minX = std::min<double>(minX, v.x), maxX = std::max<double>(maxX, v.x);
        minY = std::min<double>(minY, v.y), maxY = std::max<double>(maxY, v.y);
    }
    // The width of 2 is applied to each side of the line and also past each end, so the 10 long
    // line covers -2 to 12.
    EXPECT_EQ(minX, -2);
    EXPECT_EQ(maxX, 12);
    EXPECT_EQ(minY, -2);
    EXPECT_EQ(maxY, 2);
    // drawLine takes its place from the two points and must not write it back into the object.
    EXPECT_EQ(beam.pos, Vec2(0, 0));
    EXPECT_DOUBLE_EQ(beam.w, 1);
}

TEST(ObjectDrawing, ObjectsDrawThroughTheirOwnCamera) {
    SceneRuntime scene;
    auto bar = std::make_shared<Camera>(0, 500, 800, 100);
    auto o = spriteObject(scene, 10, 10);
    o->setCamera(bar);
    o->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // The camera set on the object is used instead of the scene's; its y of 500 is added to the
    // object's 10.
    EXPECT_EQ(topLeft(scene), (Point{10, 510}));
}

TEST(ObjectDrawing, GroupDrawsItsMembersInOrderIntoTheFrame) {
    SceneRuntime scene;
    Group screen;
    screen.add(spriteObject(scene, 10, 10));
    screen.add(spriteObject(scene, 20, 10))->exists = false;
    screen.add(spriteObject(scene, 30, 10));
    screen.draw();
    // Reads the rendered frame instead of the queue, so the order is the one that reaches the
    // screen. The member at x 20 does not exist and leaves no gap.
    const auto tiles = scene.render().tilesOf(*scene.tiles, 0);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_FLOAT_EQ(tiles[0][kTopLeft].x, 10);
    EXPECT_FLOAT_EQ(tiles[1][kTopLeft].x, 30);
}

TEST(ObjectDrawing, KillEndsLifeAndMarksTheBody) {
    SceneRuntime scene;
    Object o(0, 0, 1, 1);
    o.kill();
    EXPECT_FALSE(o.alive);
    EXPECT_FALSE(o.exists);
    // kill only sets the mark, and does so even with no body attached. Destroying a body is left
    // to the group that holds the object.
    EXPECT_TRUE(o.killb2d);
}

} // namespace zm
