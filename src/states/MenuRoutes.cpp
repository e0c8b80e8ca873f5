/*
 * Builds the screens that menus and finished levels lead to, and decides from a won level's next
 * entry which one follows. defaultMenuRoutes() supplies factories that make a screen only when
 * called, and nextLevelScreen() picks one of them or loads the next level itself. Both lookups
 * switch on the same kind, so a new kind needs a case in each. Nothing here changes the current
 * screen; the caller does that with the returned one.
 */
#include "states/MenuRoutes.hpp"

#include "core/Runtime.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "models/PlayerModel.hpp"
#include "states/GameOverState.hpp"
#include "states/LevelScreens.hpp"
#include "states/LevelSelectState.hpp"
#include "states/PlayState.hpp"
#include "states/TitleScreenState.hpp"
#include "states/WorldSelectState.hpp"

#include <cstdio>

namespace zm {

MenuRoutes defaultMenuRoutes() {
    MenuRoutes routes;
    routes.levelSelect = [] { return LevelSelectState::create(nullptr); };
    routes.worldSelect = [] {
        // The won level leads on to the next world: its world selection goes back to a title screen that
        // was never shown.
        const auto title = TitleScreenState::create(nullptr);
        return WorldSelectState::create(title.get());
    };
    // defaultMenuRoutes() is called when the factory runs, not while the routes are being filled;
    // a direct call here would recurse without end.
    routes.gameOver = [] { return GameOverState::create(defaultMenuRoutes().title); };
    routes.title = [] { return TitleScreenState::create(nullptr); };
    return routes;
}

const World* nextLevelWorld(const LevelRecord& won) {
    const Runtime& runtime = rt();
    if (!runtime.data) {
        return nullptr;
    }
    switch (won.next.kind) {
    case NextLevel::Kind::World:
        return runtime.data->worlds.atPosition(won.next.world);
    case NextLevel::Kind::Level:
        // The next level may belong to another world than the won one, so its world is looked up
        // by the level's own name.
        return runtime.data->worlds.worldOfLevel(won.next.baseName);
    case NextLevel::Kind::GameOver:
        break;
    }
    return nullptr;
}

std::shared_ptr<SceneNode> nextLevelScreen(const LevelRecord& won, const LevelScreens& screens,
                                           const MenuRoutes& routes) {
    Runtime& runtime = rt();
    switch (won.next.kind) {
    case NextLevel::Kind::GameOver:
        // Only a missing next_level is reported; a level that names the game-over card reaches it
        // silently.
        if (won.nextLevel.empty()) {
            std::printf("level %s has no next_level: showing the game-over card\n", won.filename.c_str());
        }
        return routes.gameOver();
    case NextLevel::Kind::World: {
        const World* world = runtime.data ? runtime.data->worlds.atPosition(won.next.world) : nullptr;
        if (!world) {
            std::printf("next_level %s of level %s names no world: back to level selection\n", won.nextLevel.c_str(),
                        won.filename.c_str());
            return routes.levelSelect();
        }
        // Set before the factory runs, because the world selection is built for the player's
        // current world. The count is zero-based: next_level "world_3" stores 2.
        if (runtime.player) {
            runtime.player->currentWorldCount = won.next.world - 1;
            runtime.player->currentWorld = world;
        }
        return routes.worldSelect();
    }
    case NextLevel::Kind::Level: {
        // The record is read from the bundle at this moment, so an unreadable file shows up here
        // as an error and not inside the play screen.
        auto next = LevelRecord::load(runtime.bundleRoot, won.next.baseName);
        if (!next) {
            std::printf("next_level %s of level %s cannot be played (%s): back to level selection\n",
                        won.nextLevel.c_str(), won.filename.c_str(), next.error.c_str());
            return routes.levelSelect();
        }
        return PlayState::create(std::make_shared<LevelRecord>(std::move(*next.value)), screens);
    }
    }
    // Each case above returns, so only a kind without a case gets here.
    return routes.levelSelect();
}

} // namespace zm
