#pragma once

// The game started as main() starts it, headless, on the real bundle: the data tables, the player hooks with a
// documents folder of its own, the title screen as the first screen, a recording audio link. Tests drive it
// frame by frame, or hand it to the host loop with an input script.

#include "core/Camera.hpp"
#include "core/Core.hpp"
#include "core/EventScript.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/TestBundle.hpp"
#include "engine/Host.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/quibGraphics.hpp"
#include "models/SaveGame.hpp"
#include "states/SvgTestState.hpp"
#include "states/TitleScreenState.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zm::test {

class GameRun {
public:
    /// width x height: the window before the save's resolution is applied. events: input by frame, as --events.
    /// configure: a last say on the start-up options (a developer hook, say).
    explicit GameRun(const std::string& events = {}, int width = 800, int height = 600,
                     const std::function<void(CoreOptions&)>& configure = {})
        : graphics(quibGraphics::headless(width, height)) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-game-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        docs_ = pattern;
        CoreOptions options;
        options.bundleRoot = bundleRoot();
        options.docRoot = docs_.string() + "/";
        auto recorder = std::make_unique<RecordingPd>();
        recording = recorder.get();
        options.pd = std::make_shared<PdLink>(std::move(recorder));
        options.loadDataTables = installGameData;
        installPlayerHooks(options);
        options.titleScreen = [] { return TitleScreenState::create(nullptr); };
        options.droppedFile = openDroppedFile;
        if (configure) {
            configure(options);
        }
        options.events = parseEventScript(events);
        EXPECT_TRUE(options.events.ok()) << options.events.error;
        std::string error;
        ::testing::internal::CaptureStdout();
        core = Core::start(graphics, std::move(options), &error);
        ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(core) << error;
    }
    ~GameRun() {
        core.reset();
        std::error_code ignored;
        std::filesystem::remove_all(docs_, ignored);
    }

    /// One frame as the host runs it: the clock, the update, the draw.
    void frame() {
        graphics->clock().beginFrame();
        core->update(graphics->getMillis());
        core->draw();
    }
    /// Hands the game to the host loop until it quits (at most maxFrames); the exit callback runs at the end.
    void runHost(long maxFrames) {
        HostOptions host;
        host.frames = maxFrames;
        host.paced = false;
        ::testing::internal::CaptureStdout();
        zm::runHost(*graphics, *core->runtime().render, *core, host);
        ::testing::internal::GetCapturedStdout();
    }

    Runtime& runtime() { return core->runtime(); }
    std::shared_ptr<SceneNode> current() { return runtime().mainState->substate; }
    template <class T> std::shared_ptr<T> currentAs() { return std::dynamic_pointer_cast<T>(current()); }
    /// Presses the middle of an object as it stands on screen under the main camera.
    void press(const Object& o) {
        const Camera& camera = *runtime().quibG->camera;
        const double x = o.pos.x - camera.scroll.x * o.scrollFactor->x + o.w / 2.0;
        const double y = o.pos.y - camera.scroll.y * o.scrollFactor->y + o.h / 2.0;
        core->pointerPressed(x, y, 0);
        core->pointerReleased(x, y, 0);
    }
    std::filesystem::path saveFile() const { return docs_ / "storage.lua"; }

    std::shared_ptr<quibGraphics> graphics;
    std::unique_ptr<Core> core;
    /// Every message sent to the audio patch.
    RecordingPd* recording = nullptr;

private:
    std::filesystem::path docs_;
};

} // namespace zm::test
