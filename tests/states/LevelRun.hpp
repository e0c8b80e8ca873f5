#pragma once

// A whole level run headless with the real bundle: start-up as the game does it, the level opened directly,
// a fixed frame step and beats scripted at the level's tempo.

#include "core/Core.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "data/TestBundle.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/quibGraphics.hpp"
#include "models/PlayerModel.hpp"
#include "states/PlayState.hpp"
#include "states/WaveDisplay.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zm::test {

class LevelRun {
public:
    static constexpr double kStepMs = 1000.0 / 60.0;

    /// Starts the game on level shortId in a window of width × height.
    explicit LevelRun(const std::string& shortId, int width = 800, int height = 600) {
        auto loaded = LevelRecord::load(bundleRoot(), levelBaseName(shortId));
        EXPECT_TRUE(loaded) << loaded.error;
        record_ = std::make_shared<LevelRecord>(std::move(*loaded.value));
        graphics_ = quibGraphics::headless(width, height);

        // One beat every frames-per-beat at the level's tempo (the patch receives half of it).
        const double beatMs = 60000.0 / (record_->tempo() / 2.0);
        std::vector<int> beats;
        double next = beatMs;
        for (int frame = 1; frame <= kMaxFrames; ++frame) {
            const bool beat = frame * kStepMs >= next;
            if (beat) {
                next += beatMs;
            }
            beats.push_back(beat ? 1 : 0);
        }
        auto recording = std::make_unique<RecordingPd>(std::move(beats));
        pd = recording.get();

        CoreOptions options;
        options.bundleRoot = bundleRoot();
        docs_ = std::filesystem::temp_directory_path() / ("zm-docs-" + shortId + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(docs_);
        options.docRoot = docs_.string() + "/";
        options.pd = std::make_shared<PdLink>(std::move(recording));
        options.loadDataTables = zm::installGameData;
        options.titleScreen = [record = record_] {
            Runtime& rt = zm::rt();
            if (!rt.player) {
                rt.player = std::make_shared<PlayerModel>();
            }
            if (const World* world = rt.data->worlds.worldOfLevel(record->baseName)) {
                rt.player->currentWorld = world;
            }
            return PlayState::create(record);
        };
        std::string error;
        core = Core::start(graphics_, std::move(options), &error);
        EXPECT_TRUE(core) << error;
        while (core && !play()) {
            frame();
        }
    }
    ~LevelRun() {
        core.reset();
        std::error_code ignored;
        std::filesystem::remove_all(docs_, ignored);
    }

    /// One frame as the host runs it: the clock, the update, the draw.
    void frame(bool draw = true) {
        graphics_->clock().beginFrame();
        core->update(graphics_->getMillis());
        if (draw) {
            core->draw();
        }
    }
    /// The play screen, while it is the current screen or under the win or lose screen.
    std::shared_ptr<PlayState> play() {
        if (!play_ && core) {
            play_ = std::dynamic_pointer_cast<PlayState>(core->runtime().mainState->substate);
        }
        return play_;
    }
    double seconds() const { return static_cast<double>(core->frame()) * kStepMs / 1000.0; }
    quibGraphics& graphics() { return *graphics_; }

    static constexpr int kMaxFrames = 60 * 60 * 10;
    std::unique_ptr<Core> core;
    RecordingPd* pd = nullptr;

private:
    std::shared_ptr<LevelRecord> record_;
    std::shared_ptr<quibGraphics> graphics_;
    std::shared_ptr<PlayState> play_;
    std::filesystem::path docs_;
};

} // namespace zm::test
