#pragma once

// A play screen on the real bundle with a recording audio link: tests drive its beats and the tween clock.

#include "core/ParticleSystems.hpp"
#include "core/PdLink.hpp"
#include "core/SceneFixture.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/RecordingPd.hpp"
#include "models/PlayerModel.hpp"
#include "room_types/RoomRegistry.hpp"
#include "states/PlayState.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zm::test {

class PlayFixture {
public:
    /// width x height: the window; r_scale follows its width.
    explicit PlayFixture(int width = 800, int height = 600) : scene(width, height) {
        Runtime& rt = scene.runtime;
        rt.bundleRoot = std::string(ZM_BUNDLE_DIR) + "/";
        auto data = loadGameData(rt.bundleRoot);
        EXPECT_TRUE(data) << data.error;
        rt.data = std::make_shared<GameData>(std::move(*data.value));
        auto recorder = std::make_unique<RecordingPd>();
        recording = recorder.get();
        rt.pd = std::make_shared<PdLink>(std::move(recorder));
        rt.mainState = std::make_shared<WrapperState>(std::make_shared<Group>());
        rt.particles = std::make_shared<ParticleSystems>();
        rt.player = std::make_shared<PlayerModel>();
        rt.random.seed(7);
        auto money = std::make_shared<quibSprite>(1);
        money->setFrame({0, 0, 8, 8}, 16, 16);
        rt.sprites["tiles"]["money_particle.png"] = money;
    }

    /// The level's record as its file gives it.
    std::shared_ptr<LevelRecord> record(const std::string& shortId) const {
        auto level = LevelRecord::load(scene.runtime.bundleRoot, levelBaseName(shortId));
        EXPECT_TRUE(level) << level.error;
        return std::make_shared<LevelRecord>(std::move(*level.value));
    }

    /// The game's screens around a level without the story card, whose first touch would be the card's.
    static LevelScreens screensWithoutCard() {
        LevelScreens screens = defaultLevelScreens();
        screens.storyCard = nullptr;
        return screens;
    }

    /// Builds the level's play screen and makes it the current screen.
    std::shared_ptr<PlayState> open(std::shared_ptr<LevelRecord> level, LevelScreens screens = screensWithoutCard()) {
        auto state = PlayState::create(std::move(level), std::move(screens));
        scene.runtime.mainState->changeState(state);
        return state;
    }
    std::shared_ptr<PlayState> open(const std::string& shortId = "1_1") { return open(record(shortId)); }

    /// A level-1 rentable room built onto parent, at the free place nearest the spot above it.
    std::shared_ptr<Room> buildOn(PlayState& state, const std::shared_ptr<Room>& parent) {
        const double side = parent->w;
        const auto place = state.findPlacement(parent->pos.x, parent->pos.y - side, side, side);
        EXPECT_TRUE(place);
        return state.buildRoom(makeRoom("RoomRentable", place->x, place->y, &state), parent);
    }

    /// Runs the tween clock for seconds in frames of 1/60 s.
    void runTweens(double seconds) const {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            scene.runtime.tweener->update(1.0 / 60.0);
        }
    }

    /// The messages of one selector sent so far, arguments only.
    std::vector<PdList> sent(std::string_view selector) const {
        std::vector<PdList> out;
        for (const PdList& list : recording->listsTo(PdLink::receiver)) {
            if (!list.empty() && list[0].asSymbol() == selector) {
                out.emplace_back(list.begin() + 1, list.end());
            }
        }
        return out;
    }

    SceneRuntime scene;
    RecordingPd* recording = nullptr;
};

} // namespace zm::test
