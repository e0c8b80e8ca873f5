/*
 * Checks particle emitters built from preset files and the objects that run them. A loader turns
 * key and value pairs into settings on a particle system, a handler runs such a system for a
 * lifetime and a cooldown, and a zip carries one along a tween. Presets are found under the
 * runtime's bundle root, either the build tree's or a temporary one written here, so the root must
 * be set before a loader or handler is constructed.
 */
#include "objects/ParticleHandler.hpp"

#include "core/Group.hpp"
#include "core/Tweener.hpp"
#include "objects/ParticleLoader.hpp"
#include "objects/ParticleZip.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace zm {
namespace {

/// A scene whose bundle is the build tree's, so the shipped presets load.
class ParticleScene : public test::WidgetRuntime {
public:
    ParticleScene() { runtime.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/"; }
    /// One frame of the loop: the clock, the tweens, then the group.
    void frame(Group& group, double seconds) {
        // The clock and the tweens go first so that the group updates with this frame's time and
        // tweened positions.
        step(seconds);
        runtime.tweener->update(seconds);
        group.update();
    }
};

/// A bundle of its own with preset files written by the test.
class PresetFolder {
public:
    PresetFolder() {
        // The random suffix keeps test processes running side by side from sharing a folder that
        // one of them would delete under the other.
        root_ = std::filesystem::temp_directory_path() / ("zm-presets-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root_ / "zellMorvo_/assets/particleData");
    }
    ~PresetFolder() { std::filesystem::remove_all(root_); }
    std::string root() const { return root_.string() + "/"; }
    /// Writes the file in the frame the shipped presets use, one entry per line in the given order.
    void write(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::ofstream out(root_ / "zellMorvo_/assets/particleData" / file);
        out << "-- Persistent Data\nlocal multiRefObjects = {\n\n} -- multiRefObjects\nlocal obj1 = {\n";
        for (const auto& [key, value] : entries) {
            // Values are written exactly as given, so a text value has to bring its own quotes, as
            // "Particle Name" does below.
            out << "\t[\"" << key << "\"] = " << value << ";\n";
        }
        out << "}\nreturn obj1\n";
    }

private:
    std::filesystem::path root_;
};

TEST(ParticleHandler, EmitsForItsLifetimeThenFadesForItsCooldown) {
    ParticleScene scene;
    Group effects;
    auto handler = effects.addRecycle(std::make_shared<ParticleHandler>(
        0, 0, "particle_data_snowsplosion.lua", "circle.png", ParticleOptions{0.1, 2.0, false, std::nullopt}));
    EXPECT_TRUE(handler->particles()->isActive());
    int stoppedAt = 0;
    int goneAt = 0;
    // At 0.04 s a frame the age is 0.08 at frame 2 and 0.12 at frame 3, so emission stops at 3. It
    // is 2.08 at frame 52 and 2.12 at 53, so the handler goes at 53. The cap of 60 frames ends the
    // loop if it never goes.
    for (int frame = 1; frame <= 60 && goneAt == 0; ++frame) {
        scene.frame(effects, 0.04);
        if (!handler->alive && stoppedAt == 0) {
            stoppedAt = frame;
            EXPECT_FALSE(handler->particles()->isActive());
            EXPECT_FALSE(handler->particles()->particles().empty()) << "its particles live on";
        }
        if (!handler->exists) {
            goneAt = frame;
        }
    }
    EXPECT_EQ(stoppedAt, 3) << "the first update after 0.1 s of age";
    EXPECT_EQ(goneAt, 53) << "the first update after 2.1 s";
    // Recycling puts the new object in the place of a member that no longer exists, so the group
    // does not grow.
    auto next = effects.addRecycle(std::make_shared<Object>(0, 0, 1, 1));
    EXPECT_EQ(effects.members.size(), 1u) << "the spent slot is reused";
}

TEST(ParticleHandler, APrerollAdvancesTheEmitterAtOnce) {
    ParticleScene scene;
    ParticleHandler handler(0, 0, "particle_data_cloudExplosion.lua", "circle.png",
                            ParticleOptions{0.1, 2.0, false, 0.25});
    // 30 x 0.25 is 7.5 particles; asking for six leaves room for how the emitter rounds.
    EXPECT_GE(handler.particles()->particles().size(), 6u) << "30 per second for a quarter second";
}

TEST(ParticleHandler, ImmortalMoneyEmitterShowsParticlesOnlyThroughBursts) {
    ParticleScene scene;
    Group effects;
    auto money = effects.addRecycle(
        std::make_shared<ParticleHandler>(0, 0, "particle_data_money.lua", "money_particle.png",
                                          ParticleOptions{.immortal = true, .preroll = std::nullopt}));
    // Two seconds of frames show that this preset emits nothing by itself and that an immortal
    // handler outlives any default lifetime that short.
    for (int frame = 0; frame < 120; ++frame) {
        scene.frame(effects, 1.0 / 60.0);
    }
    EXPECT_TRUE(money->alive);
    EXPECT_TRUE(money->particles()->particles().empty());
    // The position is set before the burst so that the particle starts at y = 40, the height the
    // last check compares against.
    money->particles()->setPosition(30, 40);
    money->particles()->add(1);
    scene.frame(effects, 1.0 / 60.0);
    ASSERT_EQ(money->particles()->particles().size(), 1u);
    EXPECT_LT(money->particles()->particles().front().y, 40.0) << "money rises";
}

TEST(ParticleLoader, PairedKeysEndTheSameInEitherOrder) {
    ParticleScene scene;
    using Steps = std::vector<std::pair<const char*, double>>;
    const Steps forward{{"LIFE MAX", 2},   {"LIFE MIN", 1},         {"SIZE START", 0.5}, {"SIZE END", 2},
                        {"SPIN START", 3}, {"SPIN VARIATION", 0.5}, {"SPIN END", 1},     {"R START", 10},
                        {"A START", 20},   {"Particle Name", 99}};
    // Reversing the list makes each MAX, END and VARIATION key arrive on the other side of its
    // partner, which catches a setter that overwrites the half already stored.
    Steps backward(forward.rbegin(), forward.rend());
    std::vector<std::shared_ptr<ParticleSystem>> emitters;
    for (const Steps& steps : {forward, backward}) {
        // With no such preset to read, the keys fed in by hand are all that changes the starting
        // settings.
        ParticleLoader loader("circle.png", "no_such_preset");
        for (const auto& [key, value] : steps) {
            loader.valueChange(key, value);
        }
        emitters.push_back(loader.particles);
    }
    for (const auto& e : emitters) {
        EXPECT_EQ(e->particleLife(), (ParticleSystem::Range{1, 2}));
        EXPECT_EQ(e->size(), (ParticleSystem::Range{0.5, 2}));
        EXPECT_EQ(e->spin(), (ParticleSystem::Range{3, 1}));
        EXPECT_EQ(e->spinVariation(), 0.5) << "a later spin key keeps the variation";
        // Setting some channels of a colour gives 128 to those without a key: R 10 and A 20 become
        // (10, 128, 128, 20). A colour with no key at all keeps the emitter's own value.
        EXPECT_EQ(e->startColor(), (ParticleColor{10, 128, 128, 20}));
        EXPECT_EQ(e->endColor(), ParticleColor{}) << "untouched: the emitter's own";
    }
}

TEST(ParticleLoader, PresetFileKeysInAnyOrderGiveTheSameEmitter) {
    ParticleScene scene;
    PresetFolder folder;
    scene.runtime.bundleRoot = folder.root();
    const std::vector<std::pair<std::string, std::string>> entries{{"GRAVITY MIN", "220.37914691943"},
                                                                   {"Particle Name", "\"test\""},
                                                                   {"GRAVITY MAX", "195.49763033175"},
                                                                   {"EMISSION", "13"},
                                                                   {"DIRECTION", "4.69"},
                                                                   {"B END", "40"},
                                                                   {"SPEED MAX", "200"},
                                                                   {"SPEED MIN", "60"}};
    folder.write("particle_data_a.lua", entries);
    folder.write("particle_data_b.lua", {entries.rbegin(), entries.rend()});
    for (const char* file : {"particle_data_a.lua", "particle_data_b.lua"}) {
        ParticleLoader loader("circle.png", file);
        const ParticleSystem& e = *loader.particles;
        // The minimum is larger than the maximum here. The loader neither sorts nor swaps them,
        // whichever key comes first.
        EXPECT_EQ(e.gravity(), (ParticleSystem::Range{220.37914691943, 195.49763033175})) << "kept reversed";
        EXPECT_EQ(e.speed(), (ParticleSystem::Range{60, 200})) << file;
        EXPECT_EQ(e.emissionRate(), 13) << file;
        EXPECT_EQ(e.direction(), 4.69) << file;
        EXPECT_EQ(e.endColor(), (ParticleColor{128, 128, 40, 128})) << file;
    }
}

TEST(ParticleLoader, AnUnreadablePresetLeavesTheStartingSettings) {
    ParticleScene scene;
    // The preset is read in the constructor and the failure is printed to stdout, so the capture
    // has to start before the loader exists.
    testing::internal::CaptureStdout();
    ParticleLoader loader("circle.png", "particle_data_missing.lua");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("particle_data_missing.lua"), std::string::npos);
    EXPECT_EQ(loader.particles->gravity(), (ParticleSystem::Range{1, 20}));
    EXPECT_EQ(loader.particles->capacity(), 100);
}

TEST(ParticleZip, CarriesItsEmitterToTheTargetAndGoesWhenItArrives) {
    ParticleScene scene;
    Group effects;
    auto zip = effects.addRecycle(std::make_shared<ParticleZip>(10, 10, 110, 60, "particle_data_heal.lua", "circle.png",
                                                                ParticleOptions{0.5, 1.0, false, 0.25}));
    for (int frame = 0; frame < 30; ++frame) {
        scene.frame(effects, 1.0 / 60.0);
    }
    // An exponential ease-out has covered 1 - 1/32 of the way at half time, about x = 107 on the
    // path from 10 to 110, so 90 is a loose bound.
    EXPECT_GT(zip->pos.x, 90.0) << "outExpo: most of the way after half a second";
    EXPECT_EQ(zip->ph->pos, zip->pos);
    // These bring the total to 59 frames, or 0.98 s, with the zip still travelling. The longer
    // frame after them reaches 61 / 60 s, past the one-second arrival by more than rounding could
    // hide.
    for (int frame = 0; frame < 29; ++frame) {
        scene.frame(effects, 1.0 / 60.0);
    }
    EXPECT_TRUE(zip->exists);
    scene.frame(effects, 2.0 / 60.0);
    EXPECT_FALSE(zip->exists);
}

} // namespace
} // namespace zm
