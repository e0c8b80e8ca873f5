/*
 * Checks where centred objects land on screen by reading the vertices they queue for drawing. A
 * SceneRuntime supplies the camera, sprites and tile queue, and has to exist before an object is
 * drawn. The helpers make an object with a sprite and turn two opposite corners of a queued tile
 * into a centre and a width. Rings from circleSvgGen go through the same queue, both on their own
 * and as an object's art.
 */
#include "core/CenteredObject.hpp"

#include "core/Camera.hpp"
#include "core/SceneFixture.hpp"
#include "engine/ObjectGroup.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zm {
namespace {

using test::SceneRuntime;

/// Centre and width of queued tile n.
struct Placed {
    double cx, cy, w;
};

// Two opposite corners are enough because the sprites measured here are not rotated.
Placed placed(const SceneRuntime& scene, std::size_t n = 0) {
    const Vertex& tl = scene.corner(n, kTopLeft);
    const Vertex& br = scene.corner(n, kBottomRight);
    return {(tl.x + br.x) / 2.0, (tl.y + br.y) / 2.0, static_cast<double>(br.x - tl.x)};
}

std::shared_ptr<CenteredObject> bullet(const SceneRuntime& scene, double x, double y) {
    auto o = std::make_shared<CenteredObject>(x, y, 10, 10);
    o->sprite = scene.sprite("white.png");
    return o;
}

} // namespace

TEST(CenteredObject, SpriteIsCentredOnPos) {
    SceneRuntime scene;
    auto o = bullet(scene, 100, 100);
    o->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    const Placed p = placed(scene);
    EXPECT_DOUBLE_EQ(p.cx, 100);
    EXPECT_DOUBLE_EQ(p.cy, 100);
    // The width is that of the sprite, not the object's own 10.
    EXPECT_DOUBLE_EQ(p.w, 8);
}

TEST(CenteredObject, ZoomScalesTheSpriteAndItsPlace) {
    SceneRuntime scene;
    scene.camera().scale = 2;
    scene.camera().scroll = {10, 5};
    auto o = bullet(scene, 100, 100);
    o->scale = 1.5;
    o->draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    const Placed p = placed(scene);
    // Scroll comes off before the zoom is applied: (100 - 10) * 2 = 180 and (100 - 5) * 2 = 190.
    EXPECT_DOUBLE_EQ(p.cx, 180);
    EXPECT_DOUBLE_EQ(p.cy, 190);
    EXPECT_DOUBLE_EQ(p.w, 8 * 1.5 * 2);
}

TEST(CenteredObject, CullBoxLiesRightOfAndBelowTheCentre) {
    SceneRuntime scene;
    struct Case {
        double x;
        bool drawn;
    };
    // The box runs from x to x + 10 against a view from 0 to 800, so at -9 one unit is inside and
    // at -10 none is.
    for (const Case& c : {Case{-9, true}, Case{-10, false}, Case{799, true}, Case{800, false}}) {
        // The cases share one queue, so the tile of the case before must go first.
        scene.tiles->clear();
        bullet(scene, c.x, 300)->draw();
        EXPECT_EQ(scene.queuedTiles(), c.drawn ? 1u : 0u) << c.x;
    }
}

TEST(CenteredObject, CirclesOverlapByDistanceBetweenCentres) {
    SceneRuntime scene;
    auto a = bullet(scene, 0, 0);
    auto b = bullet(scene, 0, 9.99);
    EXPECT_TRUE(a->overlap(*b));
    // The two radii of 5 add up to 10, and circles that only touch do not overlap.
    b->pos.y = 10;
    EXPECT_FALSE(a->overlap(*b));
}

TEST(CenteredObject, RingHasOneQuadMoreThanItsSegmentsBetweenTheTwoRadii) {
    SceneRuntime scene;
    const auto ring = circleSvgGen(50);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->quadCount(), 21u);
    EXPECT_NEAR(ring->getMinX(), -51, 1e-9);
    EXPECT_NEAR(ring->getMaxY(), 51, 1e-2);

    ring->setPosition(400, 300);
    ring->draw(0, 0, 1);
    ASSERT_EQ(scene.queuedTiles(), 21u);
    for (const Vertex& v : scene.queued()) {
        const double r = std::hypot(v.x - 400.0, v.y - 300.0);
        EXPECT_TRUE(std::abs(r - 49) < 1e-3 || std::abs(r - 51) < 1e-3) << r;
    }
}

TEST(CenteredObject, SvgArtIsScaledRotatedAndDrawnWithoutShake) {
    SceneRuntime scene;
    auto o = std::make_shared<CenteredObject>(100, 100, 10, 10);
    o->svg = circleSvgGen(10, 4, 2);
    o->drawType = DrawType::Svg;
    o->scale = 2;
    // If the shake were applied, the corner checked below would be off by 5.
    scene.camera().shakeOffset = {5, 5};
    o->draw();
    // Drawing scales the art itself, so its own bounds change too.
    EXPECT_NEAR(o->svg->getMaxX(), 22, 1e-9);
    ASSERT_EQ(scene.queuedTiles(), 5u);
    EXPECT_NEAR(scene.corner(0, kTopLeft).x, 122, 1e-3); // outer radius 11, scaled by 2, at x + 100
}

} // namespace zm
