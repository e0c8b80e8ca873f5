/*
 * Runs the short-lived visual effects against a simulated clock and checks how they look along the
 * way and when they end. runUntil advances the clock, the tweens and the effect in small equal
 * steps and returns the time used, which the tests compare with the expected lifetime. Depending
 * on the effect, the end shows as alive or exists turning false. Tests that look at a moment
 * halfway run for a fixed time first and add that to the time measured afterwards.
 */
#include "objects/Effects.hpp"

#include "core/Camera.hpp"
#include "core/SceneFixture.hpp"
#include "data/TestBundle.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zm {
namespace {

// A power of two, so adding steps up stays exact in floating point: 32 steps are precisely 0.5 s.
constexpr double kStep = 1.0 / 64.0;

/// Steps tweens and the object together, as the frame loop does; answers the seconds until fn held.
template <class Fn> double runUntil(test::SceneRuntime& rt, SceneNode& node, double limit, Fn fn) {
    // A condition that always answers false makes this run for a fixed time, rounded up to whole
    // steps: a limit of 0.1 takes 7 steps. If the condition never holds, the result is at least
    // the limit, which the lifetime checks then reject.
    double t = 0.0;
    while (t < limit && !fn()) {
        rt.step(kStep);
        rt.runtime.tweener->update(kStep);
        node.update();
        t += kStep;
    }
    return t;
}

// The default size depends on the screen width, 1.5 at 800 and 3.0 at 1280, while an explicit size
// such as 0.3 is taken as it is.
TEST(Explosion, GrowsToItsSizeFadesAndIsGoneAfterAboutAHalfSecond) {
    struct Case {
        int width;
        double size;
        double expectedMax;
    };
    for (const Case& c :
         {Case{800, Explosion::defaultSize, 1.5}, Case{1280, Explosion::defaultSize, 3.0}, Case{800, 0.3, 0.3}}) {
        test::SceneRuntime rt(c.width, 600);
        auto e = std::make_shared<Explosion>(50, 60, c.size);
        EXPECT_DOUBLE_EQ(e->max, c.expectedMax);
        EXPECT_EQ(e->pos, Vec2(50, 60));
        const double gone = runUntil(rt, *e, 2.0, [&] { return !e->alive; });
        EXPECT_NEAR(gone, 0.58, 0.03);
        EXPECT_FALSE(e->exists);
    }
}

// The expired weak pointer shows that the running tween does not own the explosion. The 64 further
// steps make one second, longer than the whole effect lasts, so the tween plays to its end with
// its object gone.
TEST(Explosion, DroppedBeforeItsGrowthEndsLeavesTheTweensNothingDangling) {
    test::SceneRuntime rt;
    auto e = std::make_shared<Explosion>(50, 60);
    runUntil(rt, *e, 0.1, [] { return false; });
    {
        const std::weak_ptr<Explosion> gone = e; // held only here: a weak pointer keeps the storage alive
        e.reset();                               // its group let go of it mid-growth
        EXPECT_TRUE(gone.expired());
    }
    for (int i = 0; i < 64; ++i) {
        rt.runtime.tweener->update(kStep); // the growth tween runs on to its end
    }
    EXPECT_TRUE(rt.runtime.tweener->runningTweens().empty());
}

// Only green fades: halfway through the second it is 255 / 2 = 127.5 while red stays at 255.
TEST(Flash, FadesToMagentaOverItsDurationAndStopsExisting) {
    test::SceneRuntime rt;
    auto flash = std::make_shared<Flash>();
    EXPECT_EQ(*flash->tint, Tint{});
    EXPECT_DOUBLE_EQ(flash->w, 800.0);
    EXPECT_EQ(*flash->scrollFactor, Vec2(0, 0));
    runUntil(rt, *flash, 0.5, [] { return false; });
    EXPECT_NEAR(flash->tint->g, 127.5, 5.0);
    EXPECT_DOUBLE_EQ(flash->tint->r, 255.0);
    const double gone = runUntil(rt, *flash, 2.0, [&] { return !flash->exists; });
    EXPECT_NEAR(0.5 + gone, 1.0, 2 * kStep);
}

// The start velocity and spin vary, so they are checked as ranges. The tint keeps its colour but
// is made opaque, alpha 40 becoming 255.
TEST(DeathSpin, TumblesDownAndEndsAfterTwoSeconds) {
    test::SceneRuntime rt;
    auto spin = std::make_shared<DeathSpin>(100, 100, rt.sprite("block.png"), Tint{10, 20, 30, 40}, rt.tiles, 1);
    EXPECT_EQ(*spin->tint, (Tint{10, 20, 30, 255}));
    EXPECT_GE(spin->velocity.x, -50);
    EXPECT_LE(spin->velocity.x, 50);
    EXPECT_GE(spin->rotVel, -15);
    EXPECT_LE(spin->rotVel, 15);
    // The start speed is kept because it is not fixed. The fall adds about 200 * 2 = 400, so
    // asking for 300 leaves a margin.
    const double vy = spin->velocity.y;
    const double gone = runUntil(rt, *spin, 3.0, [&] { return !spin->exists; });
    EXPECT_NEAR(gone, 2.0, 2 * kStep);
    EXPECT_GT(spin->velocity.y, vy + 300.0); // 200 px/s² for two seconds
}

// The line shares its end points with the caller, so moving b is enough for the next draw to reach
// x 300 without telling the line.
TEST(PlayerLine, FollowsItsPointsAndAFadingLineIsKilled) {
    test::SceneRuntime rt;
    auto a = std::make_shared<Vec2>(10, 10);
    auto b = std::make_shared<Vec2>(100, 10);
    auto line = std::make_shared<PlayerLine>(a, b, true);
    line->w = 2;
    const auto rightEnd = [&] {
        double x = 0.0;
        for (const Vertex& v : rt.queued()) {
            x = std::max(x, static_cast<double>(v.x));
        }
        return x;
    };
    line->draw();
    ASSERT_GT(rt.queuedTiles(), 0u);
    EXPECT_NEAR(rightEnd(), 100.0, 6.0);
    // Empties the queue so that the second measurement sees the new draw alone.
    rt.tiles->clear();
    b->x = 300;
    line->draw();
    EXPECT_NEAR(rightEnd(), 300.0, 6.0);
    const double gone = runUntil(rt, *line, 3.0, [&] { return !line->alive; });
    EXPECT_NEAR(gone, 1.5, 2 * kStep);

    auto kept = std::make_shared<PlayerLine>(a, b, true);
    // The line fades to nothing but must still be alive after 4 s, well past the 1.5 s at which
    // the other one was killed.
    kept->fadeNoKill();
    runUntil(rt, *kept, 4.0, [] { return false; });
    EXPECT_TRUE(kept->alive);
    EXPECT_LE(kept->tint->a, 1e-9);
}

TEST(PlayerLightning, StretchesToTheDistanceAndPointsAtTheTarget) {
    test::SceneRuntime rt;
    // The bundle root has to be set before boltLengthUnit is asked, as the length comes from the
    // bundle's art.
    rt.runtime.bundleRoot = test::bundleRoot();
    const double unit = PlayerLightning::boltLengthUnit();
    ASSERT_GT(unit, 0.0);
    Object healer(100, 100, 20, 20);
    Object healed(100, 220, 20, 20); // 120 px straight below
    auto bolt = std::make_shared<PlayerLightning>(healer, healed);
    EXPECT_NEAR(bolt->scale, 120.0 / unit, 1e-9);
    EXPECT_NEAR(std::fmod(bolt->rot, 2 * 3.141592653589793), 0.0, 1e-9);
    EXPECT_EQ(bolt->pos, healer.center());
    // With both ends on the same object the distance is 0, and the scale must come out as 0 too.
    auto same = std::make_shared<AlienLightning>(healer, healer);
    EXPECT_DOUBLE_EQ(same->scale, 0.0);
    const double gone = runUntil(rt, *bolt, 2.0, [&] { return !bolt->alive; });
    EXPECT_NEAR(gone, 0.5, 2 * kStep);
}

TEST(TextPop, BouncesLargerSettlesAndFadesCentredOnItsPoint) {
    test::SceneRuntime rt;
    for (const char c : std::string("Max 5")) {
        auto glyph = std::make_shared<quibSprite>(1);
        glyph->setFrame({0, 0, 8, 8}, 16, 24);
        // Glyphs are looked up by character code, so M is registered as 77_market_deco_60.png.
        // They have to be there before the pop lays out its text.
        rt.runtime.sprites["tiles"][std::to_string(static_cast<int>(c)) + "_market_deco_60.png"] = glyph;
    }
    auto pop = std::make_shared<TextPop>(200, 100, "Max 5");
    const double unit = 0.5 * rt.runtime.screen.r_scale;
    EXPECT_DOUBLE_EQ(pop->text->multiplier, 0.75 * unit);
    EXPECT_EQ(pop->text->tint->r, 0.0);
    runUntil(rt, *pop, 0.5, [] { return false; });
    EXPECT_NEAR(pop->text->multiplier, 1.25 * unit, 0.01);
    // The extra step makes sure the settling from 1.25 back to 1 has finished. The text's width
    // changes with its size, so the centre is checked, not the corner.
    runUntil(rt, *pop, 0.5 + kStep, [] { return false; });
    EXPECT_NEAR(pop->text->multiplier, unit, 0.01);
    EXPECT_GT(pop->text->w, 0.0);
    EXPECT_NEAR(pop->text->pos.x + pop->text->w / 2.0, 200.0, 1e-9);
    EXPECT_NEAR(pop->text->pos.y + pop->text->h / 2.0, 100.0, 1e-9);
    const double gone = runUntil(rt, *pop, 3.0, [&] { return !pop->alive; });
    EXPECT_NEAR(1.0 + gone, 2.5, 3 * kStep) << "a 0.5 s bounce, then a 2 s fade";
}

} // namespace
} // namespace zm
