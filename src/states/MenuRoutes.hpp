#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zm {

class SceneNode;
struct LevelRecord;
struct World;
struct LevelScreens;

/// The menu screens that the pause, win, lose and game-over screens lead to. Each factory builds a fresh
/// screen; the caller makes it current.
struct MenuRoutes {
    using Factory = std::function<std::shared_ptr<SceneNode>()>;
    Factory levelSelect; ///< level selection, built without a predecessor
    Factory worldSelect; ///< world selection of the player's current world, over a title screen never shown
    Factory gameOver;    ///< the game-over card after the last level
    Factory title;       ///< the title screen, built without a predecessor
};

/// The game's menu screens.
MenuRoutes defaultMenuRoutes();

/// The world of the level that the won level's next button leads to (for next_level "world_N", world N); null
/// for the game-over card or a world that does not exist.
const World* nextLevelWorld(const LevelRecord& won);

/// Where the won level's next button leads, by its next_level: the game-over card; the world selection of
/// world N (the player's current world becomes it); or a new play screen of the named level, built with
/// screens. A world that does not exist or a level file that cannot be read leads to level selection, and a
/// missing next_level to the game-over card, each with a console line. Never null while the routes give screens.
std::shared_ptr<SceneNode> nextLevelScreen(const LevelRecord& won, const LevelScreens& screens,
                                           const MenuRoutes& routes);

} // namespace zm
