#pragma once

#include "core/EventScript.hpp"
#include "core/PdLink.hpp"
#include "core/PointerRouter.hpp"
#include "core/Runtime.hpp"
#include "core/SaveQueue.hpp"
#include "engine/EngineCallbacks.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zm {

class SceneNode;
class Platform;
class AtlasPrefetch;

/// A window size in pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// What start-up needs besides the graphics context.
struct CoreOptions {
    std::string bundleRoot; ///< folder that holds zellMorvo_/, ending with '/'
    std::string docRoot;    ///< writable documents folder, ending with '/'
    EventScript events;     ///< input replayed as if the window had delivered it
    PdLinkOptions audio;    ///< how the audio link is made
    /// The audio link to use (tests pass a recording one); null: start-up makes one from `audio`.
    std::shared_ptr<PdLink> pd;
    /// When set, every message sent to the audio patch is written there, one a line:
    /// "<frame> <selector> <arguments...>".
    std::string logMessagesPath;
    /// Loads the game's data tables into the runtime, in their fixed order; false with the reason when a
    /// table cannot be loaded. Null: there are none (framework tests).
    std::function<bool(Runtime&, std::string* error)> loadDataTables;
    /// Builds the first real screen, made during the second frame. Null: an empty screen.
    std::function<std::shared_ptr<SceneNode>()> titleScreen;
    /// Builds the screen that opens instead when titleScreen throws (the title, when the first screen is a
    /// level). Null, or when it throws as well: the game says why and quits rather than sit without controls.
    std::function<std::shared_ptr<SceneNode>()> fallbackScreen;
    /// Opens a file dropped on the window; null: one console line says nothing opens it.
    std::function<void(Runtime&, const std::string& path)> droppedFile;
    /// Developer builds: makes the remote control once mainState exists and gives its poll, which every frame
    /// update runs first. Null: there is none.
    std::function<std::function<void()>(Runtime&)> remoteControl;
    /// The online services; null: the never-connected one.
    std::shared_ptr<Platform> platform;
    /// The start-up atlases, already decoding (the game starts them before it opens its window, which takes as
    /// long); null: start-up decodes them itself.
    std::shared_ptr<AtlasPrefetch> startupAtlases;

    // The player's progress is the game's: start-up reaches it only through these hooks. Null: no player.

    /// Makes rt.player; runs before the atlases are loaded.
    std::function<void(Runtime&)> createPlayer;
    /// Reads the save file into rt.player and switches the window to its full-screen choice; start-up rebuilds
    /// the screen metrics right after.
    std::function<void(Runtime&)> restoreSave;
    /// Writes the save file. Installed as rt.saveHandler at the end of start-up, so writes made while the
    /// player is built and restored save nothing. Must not throw.
    std::function<void(Runtime&)> saveGame;
    /// Takes the save data on the frame thread and returns the write that stores it. When set it serves in
    /// saveGame's place: the saves asked for in one frame become one, taken at the end of the frame and written
    /// on a thread of its own, and exit() waits for the writes. Must not throw.
    std::function<std::function<void()>(Runtime&)> takeSave;
    /// The size the window is held at, or nothing (full screen); asked at start-up and at the end of every
    /// frame, so a window resized by hand returns to it.
    std::function<std::optional<WindowSize>(const Runtime&)> windowShape;
};

/// The game's entry unit: start-up builds the runtime in its fixed order; then the engine calls the frame
/// update and draw and passes events in between.
class Core final : public EngineCallbacks {
public:
    /// Runs start-up. Null, with the reason (naming the file) in error, when an atlas cannot be loaded.
    static std::unique_ptr<Core> start(std::shared_ptr<quibGraphics> graphics, CoreOptions options, std::string* error);
    ~Core() override;

    Runtime& runtime() { return runtime_; }
    /// Frames updated so far; frame 1 is the first update.
    long frame() const { return frame_; }

    /// Called with the name of each step of the frame as it runs (developer tracing and tests).
    std::function<void(std::string_view step)> onStep;

    void update(double tMs) override;
    void draw() override;
    void pointerPressed(double x, double y, int button) override;
    void pointerDragged(double x, double y, int button) override;
    void pointerReleased(double x, double y, int button) override;
    void keyPressed(int key) override;
    void droppedFile(const std::string& path) override;
    void gotFocus() override;
    /// Saves, and waits until every save is written.
    void exit() override;
    /// Takes a save asked for in this frame and waits until every save is written (tests read the file then).
    void finishSaves();

    /// Recomputes the screen metrics from the window and gives quibG a fresh main camera.
    void buildScreenInfo();

private:
    Core(std::shared_ptr<quibGraphics> graphics, CoreOptions options);
    bool startUp(std::string* error);
    void deliverScriptedEvents();
    void forceWindowShape();
    bool openMessageLog(std::string* error);
    void step(std::string_view name);

    Runtime runtime_;
    RuntimeScope scope_;
    CoreOptions options_;
    PointerRouter router_;
    std::function<void()> pollRemote_;
    long frame_ = 0;
    std::size_t nextScripted_ = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> messageLog_{nullptr, &std::fclose};
    /// Last, so its writes finish before anything else goes.
    std::unique_ptr<SaveQueue> saves_;
};

} // namespace zm
