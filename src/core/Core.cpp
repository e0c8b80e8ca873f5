/*
 * Builds the game's runtime in a fixed order and then drives it frame by frame. start() either
 * returns a fully started Core or reports why it failed. From then on update() counts the frame,
 * takes input, advances the world and finishes with tasks, window shape and saves, while draw()
 * puts the result on screen. Window events and scripted ones go through the same handlers to the
 * current screen holder. The optional hooks in CoreOptions supply what belongs to the game itself,
 * and the steps share one Runtime.
 */
#include "core/Core.hpp"

#include "engine/quibComponentManager.hpp"

#include "core/DataDumper.hpp"
#include "core/Group.hpp"
#include "core/ParticleSystems.hpp"
#include "core/ScreenInfo.hpp"
#include "core/SoundBank.hpp"
#include "core/SpriteLoader.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "engine/Platform.hpp"
#include "engine/SHSpace.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <chrono>
#include <cstdio>
#include <exception>

namespace zm {

namespace {

// Start-up hands these sheets to the renderer, and update() advances them each frame.
constexpr const char* kStartupSheets[] = {"tiles", "enemies"};

// The screen make() builds, or null with the reason on the console.
std::shared_ptr<SceneNode> tryScreen(const std::function<std::shared_ptr<SceneNode>()>& make, const char* which) {
    // An exception stops here and becomes a null result, so the caller can try another screen
    // instead of having the frame's task step unwound.
    try {
        return make();
    } catch (const std::exception& e) {
        std::printf("couldn't open the %s: %s\n", which, e.what());
    } catch (...) {
        std::printf("couldn't open the %s: unknown error\n", which);
    }
    return nullptr;
}

// The first real screen; one that cannot be built gives way to the fallback, and without one the game quits.
std::shared_ptr<SceneNode> firstScreen(const CoreOptions& options, quibGraphics& graphics) {
    // The result is never null when it comes from this function's own fallbacks: an empty Group
    // stands in when there is nothing to build or nothing could be built.
    if (!options.titleScreen) {
        return std::make_shared<Group>();
    }
    // A builder that returns null is treated like one that throws, except that no reason is
    // printed.
    if (auto screen = tryScreen(options.titleScreen, "first screen")) {
        return screen;
    }
    if (options.fallbackScreen) {
        if (auto screen = tryScreen(options.fallbackScreen, "title screen instead")) {
            return screen;
        }
    }
    std::puts("there is no screen to show: quitting");
    graphics.quit();
    return std::make_shared<Group>();
}

} // namespace

// scope_ is made from runtime_, which must therefore stay declared before it; destruction runs the
// other way, so the scope ends while the runtime still exists.
Core::Core(std::shared_ptr<quibGraphics> graphics, CoreOptions options)
    : scope_(runtime_), options_(std::move(options)) {
    runtime_.bg = std::move(graphics);
    runtime_.bundleRoot = options_.bundleRoot;
    runtime_.docRoot = options_.docRoot;
}

Core::~Core() = default;

std::unique_ptr<Core> Core::start(std::shared_ptr<quibGraphics> graphics, CoreOptions options, std::string* error) {
    std::unique_ptr<Core> core(new Core(std::move(graphics), std::move(options)));
    // On failure the half-built Core is destroyed here, and the caller gets null with whatever
    // reason startUp() stored.
    if (!core->startUp(error)) {
        return nullptr;
    }
    return core;
}

bool Core::startUp(std::string* error) {
    Runtime& rt = runtime_;
    rt.platform = options_.platform ? options_.platform : std::make_shared<Platform>();
    rt.bg->setBackgroundColor(30, 30, 30);

    const auto importsStart = std::chrono::steady_clock::now();
    // The table loader runs with the platform, graphics and folder paths set, but before the steps
    // below create quibG, the tweener, sounds, the audio link and the player, so it cannot rely on
    // those.
    if (options_.loadDataTables && !options_.loadDataTables(rt, error)) {
        std::printf("start-up stopped: %s\n", error ? error->c_str() : "a data table could not be loaded");
        return false;
    }
    const auto importSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - importsStart);
    std::printf("imports load time: %lld\n", static_cast<long long>(importSeconds.count()));

    rt.quibG = std::make_shared<quibGlobal>(rt.bg->getWidth(), rt.bg->getHeight());
    rt.tweener = std::make_shared<Tweener>();
    rt.sounds = std::make_shared<SoundBank>();
    rt.particles = std::make_shared<ParticleSystems>();
    rt.pd = options_.pd ? options_.pd : makePdLink(options_.audio, rt.bundleRoot);
    // Has to follow the creation of rt.pd, because the log is fed by an observer set on that link.
    if (!openMessageLog(error)) {
        return false;
    }
    rt.render = std::make_shared<quibRenderer>();
    if (options_.createPlayer) {
        options_.createPlayer(rt);
    }

    rt.screen.retina = true;
    // The reason is collected locally because error may be null, yet the console line needs it
    // either way.
    std::string atlasError;
    if (!loadSprites(rt, &atlasError, options_.startupAtlases.get())) {
        std::printf("start-up stopped: %s\n", atlasError.c_str());
        if (error) {
            *error = atlasError;
        }
        return false;
    }
    for (const char* name : kStartupSheets) {
        rt.render->setSpriteSheet(rt.sheets[name]);
    }
    if (options_.restoreSave) {
        options_.restoreSave(rt);
        buildScreenInfo();
    }
    // Holding the window shape can change the size that the metrics were taken from, so they are
    // taken again afterwards, even if restoring the save has just rebuilt them.
    forceWindowShape();
    buildScreenInfo();

    // The first real screen comes in the second frame, after the metrics are taken again.
    rt.runningCoroutines.add([this, yielded = false]() mutable {
        // Returning false keeps the task for another resume and true ends it. Frame 1 only sets
        // the flag; frame 2 rebuilds the metrics and changes the screen. mainState is assigned
        // after this task is added, which works because it is read only when the task resumes.
        if (!yielded) {
            yielded = true;
            return false;
        }
        buildScreenInfo();
        runtime_.mainState->changeState(firstScreen(options_, *runtime_.bg));
        return true;
    });
    rt.mainState = std::make_shared<WrapperState>(std::make_shared<Group>());
    if (options_.remoteControl) {
        pollRemote_ = options_.remoteControl(rt);
    }
    // takeSave wins when both save hooks are set. The handler holds a bare pointer to the queue,
    // so it must not be called once saves_ is gone.
    if (options_.takeSave) {
        saves_ = std::make_unique<SaveQueue>([this] { return options_.takeSave(runtime_); });
        rt.saveHandler = [queue = saves_.get()] { queue->request(); };
    } else if (options_.saveGame) {
        rt.saveHandler = [this] { options_.saveGame(runtime_); };
    }
    rt.random.seed(static_cast<std::uint64_t>(rt.bg->getMillis()));
    return true;
}

bool Core::openMessageLog(std::string* error) {
    // No path means no log is wanted, which counts as success. Otherwise the file is opened for
    // writing from empty, so an earlier log at that path is lost.
    if (options_.logMessagesPath.empty()) {
        return true;
    }
    messageLog_.reset(std::fopen(options_.logMessagesPath.c_str(), "w"));
    if (!messageLog_) {
        if (error) {
            *error = "cannot write the message log " + options_.logMessagesPath;
        }
        return false;
    }
    // In frame 12, a list of the symbol play and the number 0.5 becomes the line "12 play 0.5".
    // Flushing after each line keeps the messages already sent in the file if the program stops
    // abruptly.
    runtime_.pd->setObserver([this](std::string_view, const PdList& list) {
        std::string line = std::to_string(frame_);
        for (const PdAtom& atom : list) {
            line += ' ';
            line += atom.isFloat() ? formatNumber(atom.asFloat()) : atom.asSymbol();
        }
        line += '\n';
        std::fputs(line.c_str(), messageLog_.get());
        std::fflush(messageLog_.get());
    });
    return true;
}

void Core::buildScreenInfo() {
    // The zm:: qualifier reaches the free function, since the bare name would find this member
    // instead.
    zm::buildScreenInfo(runtime_);
}

void Core::forceWindowShape() {
    if (!options_.windowShape) {
        return;
    }
    // An empty answer leaves the window as it is, which is how full screen is respected.
    if (const std::optional<WindowSize> size = options_.windowShape(runtime_)) {
        runtime_.bg->setWindowShape(size->width, size->height);
    }
}

void Core::step(std::string_view name) {
    if (onStep) {
        onStep(name);
    }
}

void Core::deliverScriptedEvents() {
    const auto& events = options_.events.events;
    // The script must be in frame order, because the cursor stops at the first event that lies
    // ahead. With events for frames 0, 1, 1 and 3, frame 1 drops the first, delivers the next two
    // and leaves the last waiting.
    while (nextScripted_ < events.size() && events[nextScripted_].frame <= frame_) {
        const ScriptedEvent& e = events[nextScripted_++];
        if (e.frame < frame_) {
            continue;
        }
        switch (e.kind) {
        case ScriptedEvent::Kind::Down:
            pointerPressed(e.x, e.y, e.button);
            break;
        case ScriptedEvent::Kind::Move:
            pointerDragged(e.x, e.y, e.button);
            break;
        case ScriptedEvent::Kind::Up:
            pointerReleased(e.x, e.y, e.button);
            break;
        case ScriptedEvent::Kind::Key:
            keyPressed(e.key);
            break;
        case ScriptedEvent::Kind::Drop:
            droppedFile(e.path);
            break;
        }
    }
}

void Core::update(double tMs) {
    Runtime& rt = runtime_;
    // Counted before anything else, so scripted events and logged messages in this update carry
    // its own number, starting at 1.
    ++frame_;
    if (pollRemote_) {
        step("remote control");
        pollRemote_();
    }
    deliverScriptedEvents();
    rt.platform->runCallbacks();

    step("sheets cleared");
    // Clearing comes before the steps that may queue tiles, so each frame starts with empty
    // sheets.
    for (auto& [name, sheet] : rt.sheets) {
        if (sheet) {
            sheet->clear();
        }
    }
    step("tweens");
    // This reads elapsed before quibG->update() runs, whereas physics and the audio link read it
    // afterwards.
    rt.tweener->update(rt.quibG->elapsed);
    step("atlas update");
    for (const char* name : kStartupSheets) {
        if (const auto it = rt.sheets.find(name); it != rt.sheets.end() && it->second) {
            it->second->update(tMs);
        }
    }
    step("mainState");
    // Hold the holder: a screen may replace it while its own code runs.
    const std::shared_ptr<WrapperState> holder = rt.mainState;
    holder->update();
    step("quibG");
    rt.quibG->update(tMs);
    step("physics");
    if (rt.zmComponentManager) {
        rt.zmComponentManager->step(rt.quibG->elapsed);
    }
    step("particles");
    rt.particles->update();
    step("beat");
    rt.pd->updateCallback(rt.quibG->elapsed, [&rt] {
        // The current screen may change during its own beat; keep it for the call.
        if (const std::shared_ptr<SceneNode> screen = rt.mainState->substate) {
            screen->sync();
        }
    });
    step("tasks");
    rt.runningCoroutines.resumeAll();
    step("window shape");
    forceWindowShape();
    if (router_.dragCount() > 1) {
        rt.bg->setDebugLine("touch count " + std::to_string(router_.dragCount()));
    }
    router_.endFrame();
    // Runs after the steps above, so a save requested by any of them is taken with the frame's
    // final state.
    if (saves_) {
        saves_->endFrame();
    }
}

void Core::draw() {
    Runtime& rt = runtime_;
    for (const auto& layer : rt.mainbg) {
        layer->draw(rt.quibG->camera->scroll.x, rt.quibG->camera->scroll.y);
    }
    const std::shared_ptr<WrapperState> holder = rt.mainState;
    holder->draw();
    rt.particles->draw();
}

void Core::pointerPressed(double x, double y, int button) {
    const std::shared_ptr<WrapperState> holder = runtime_.mainState;
    holder->touchDown(x, y, button);
}

void Core::pointerDragged(double x, double y, int button) {
    if (!router_.passDrag(button)) {
        return;
    }
    const std::shared_ptr<WrapperState> holder = runtime_.mainState;
    holder->touchMoved(x, y, button);
}

void Core::pointerReleased(double x, double y, int button) {
    const std::shared_ptr<WrapperState> holder = runtime_.mainState;
    holder->touchUp(x, y, button);
}

void Core::keyPressed(int key) {
    runtime_.keyPressSubs.deliver(key);
}

void Core::droppedFile(const std::string& path) {
    if (options_.droppedFile) {
        options_.droppedFile(runtime_, path);
    } else {
        std::printf("dropped file %s: nothing opens dropped files here\n", path.c_str());
    }
}

void Core::gotFocus() {
    // last_t is in seconds and the graphics clock in milliseconds: 2500 becomes 2.5.
    runtime_.quibG->last_t = runtime_.bg->getMillis() / 1000.0;
}

void Core::exit() {
    // The request has to come before the wait. With a queue the handler merely asks for a save,
    // and finishSaves() takes and writes it; with saveGame the handler has already called the hook
    // and there is nothing to wait for.
    runtime_.saveHandler();
    finishSaves();
}

void Core::finishSaves() {
    if (saves_) {
        saves_->finish();
    }
}

} // namespace zm
