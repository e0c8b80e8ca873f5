#pragma once

// The game started straight on one level's play screen, for developer tools and benchmarks that look at a
// level without going through the menus.

#include "core/Core.hpp"
#include "engine/Host.hpp"
#include "engine/SdlBackend.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zm {

class PlayState;

/// Which level a tool opens and what it does to the play screen first.
struct LevelRigOptions {
    std::string name;       ///< the tool's name: starts its messages and names its documents folder
    std::string bundleRoot; ///< the folder that holds zellMorvo_/, ending with '/'
    std::string level;      ///< the level's short id, such as "2_3"
    /// Runs on the new play screen before its first frame (start the waves, build rooms); may be null.
    std::function<void(PlayState&)> prepare;
    /// Whether the level opens under its story card, as in the game; pictures of a level in play go without.
    bool storyCard = false;
};

/// Start-up options of a developer tool: the bundle at bundleRoot (ending with '/'), the game's data tables, no
/// audio patch, a fixed step, and no documents folder, so nothing is saved.
CoreOptions toolCoreOptions(const std::string& bundleRoot);

/// Start-up options whose first screen is the level's play screen, played by a fresh player in the level's
/// world, with the game's data tables, no audio patch and a fixed step. The documents folder is
/// "<temporary folder>/<name>/", made here, so nothing of the player's own is read or written. Nothing when
/// the level's file cannot be read or that folder cannot be made; error then says why.
std::optional<CoreOptions> levelCoreOptions(const LevelRigOptions& rig, std::string* error);

/// One whole frame of a game started on a headless graphics context: the clock's step, update, draw and the render
/// into its recording backend, as the host runs it.
void headlessFrame(quibGraphics& graphics, Core& core);

/// The game started in a window of its own.
struct WindowGame {
    std::shared_ptr<quibGraphics> graphics;
    std::unique_ptr<Core> core;
};
/// Opens the window and starts the game in it with a fixed-step clock. Nothing, after printing "<name>: ..." with
/// the reason, when the window cannot be opened or start-up fails.
std::optional<WindowGame> startInWindow(const std::string& name, const WindowOptions& window, CoreOptions options);

/// Opens a window, starts the game on the level at a fixed step and runs host's frames unpaced, writing its
/// screenshot when one is named. started, when set, sees the game before the first frame (to queue tasks).
/// Returns the process exit code: 2 when levelCoreOptions fails, 1 when the window or start-up fails (the reason
/// printed as "<name>: ..."), else runHost's.
int runLevelInWindow(const LevelRigOptions& rig, const WindowOptions& window, HostOptions host,
                     const std::function<void(Core&)>& started = {});

/// The whole of a level picture tool, whose arguments are LEVEL SECONDS OUT.png [WIDTH HEIGHT]: plays the level
/// ("2_3") for SECONDS of game time at a fixed step in a WIDTH x HEIGHT window (800 x 600 when not given), with
/// prepare run on its play screen first and no story card, and writes the last frame to OUT.png. Returns the exit code
/// (2 for wrong arguments, after the usage line).
int levelShotMain(const std::string& name, const std::string& bundleRoot, std::function<void(PlayState&)> prepare,
                  int argc, char** argv);

} // namespace zm
