/*
 * Runs the pause screen: the level stays drawn underneath while the buttons lead back to it, to a
 * new run of it or to the level select. create() builds the art and buttons; onLoad(), at each
 * showing, sends the pause message, takes the resume key and has a task hold the level, to which
 * the screen itself has just a weak pointer. Each button handler sends its message, changes the
 * screen and then calls leave() to give the key back. Apart from that, new settings can be fetched
 * in the background and are applied by a polling task.
 */
#include "states/PauseState.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SettingsCsv.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/CameraButton.hpp"
#include "objects/MoneyController.hpp"
#include "objects/StringObject.hpp"
#include "states/PanelArt.hpp"
#include "states/PlayState.hpp"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zm {

namespace {

constexpr double kPanelHeight = 960.0;
constexpr double kLabelSize = 0.5;
// Each string serves twice: as the id of a box in the level's pause art and as the label's visible
// text.
constexpr std::array<std::string_view, 3> kLabels{svgart::box::resume, svgart::box::replay, svgart::box::menu};
constexpr std::string_view kSettingsPath = "/zmsettings/index.php";
/// A tuning page is a few hundred lines; anything far larger is not one.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// Returns a future that is ready at once, so callers handle a refused request like a failed one.
// The shared state outlives the local promise.
std::shared_future<HttpBody> failedFetch(std::string why) {
    std::promise<HttpBody> failed;
    failed.set_value({.body = {}, .error = std::move(why)});
    return failed.get_future().share();
}

} // namespace

// level must not be null: it is dereferenced here without a check.
std::shared_ptr<PauseState> PauseState::create(const std::shared_ptr<PlayState>& level, MenuRoutes routes) {
    std::shared_ptr<PauseState> pause(new PauseState(level, std::move(routes)));
    pause->build(*level);
    return pause;
}

PauseState::PauseState(const std::shared_ptr<PlayState>& level, MenuRoutes routes)
    : substate_(level), routes_(std::move(routes)) {}

// The order matters: the handlers must be in callbacks, and the panel in its final place, before
// svgRegionButtons reads both. The handlers capture a plain this, so they must not run once the
// screen is gone.
void PauseState::build(PlayState& level) {
    const Camera& main = *rt().quibG->camera;
    panelScale = main.h / kPanelHeight;
    callbacks.emplace(svgart::box::closebutton, [this] { closebutton_callback(); });
    callbacks.emplace(svgart::box::replaybutton, [this] { replaybutton_callback(); });
    callbacks.emplace(svgart::box::levelselectbutton, [this] { levelselectbutton_callback(); });

    auto bgArt = SvgLoader(std::string(svg_root) + svgart::pauseMenuBg(level.worldId));
    const double bgW = bgArt ? bgArt->getMaxX() : 0.0;
    const double bgH = bgArt ? bgArt->getMaxY() : 0.0;
    // Width and height get separate factors, so the backdrop fills a window of any shape. Missing
    // or empty art falls back to 1 instead of dividing by zero.
    background = add(makePanelObject(bgArt, bgW > 0.0 ? main.w / bgW : 1.0, bgH > 0.0 ? main.h / bgH : 1.0));
    panel = add(makePanelObject(level.pauseSvg, panelScale, panelScale));
    panel->setPosition((main.w - panel->w) / 2.0, 0.0);
    for (auto& region : svgRegionButtons(level.pauseSvgData, panel->pos.x, panel->pos.y, panelScale, callbacks)) {
        add(std::move(region));
    }
}

// Turns each box's corner from art units into window pixels: with panelScale 0.8 and the panel at
// x 200, a box at minX 50 puts its label at 240. A box the art lacks costs its label and a printed
// line, nothing more.
void PauseState::makeLabels(PlayState& level) {
    for (const std::string_view id : kLabels) {
        const auto box = level.pauseSvgData.find(std::string(id));
        if (box == level.pauseSvgData.end()) {
            std::printf("pause screen %s not found\n", std::string(id).c_str());
            continue;
        }
        const double x = box->second.minX * panelScale + panel->pos.x;
        const double y = box->second.minY * panelScale + panel->pos.y;
        // Sized with the panel they lie on, as at 4:3: by the width alone they overran its buttons on wider windows.
        const double size = kLabelSize * panelScale * kPanelHeight / kDesignHeight / rt().screen.r_scale;
        labels.push_back(add(makeFixedText(std::string(id), size, x, y, 0.0, 0.0, 0.0)));
    }
}

void PauseState::onLoad() {
    const std::shared_ptr<PlayState> level = substate_.lock();
    if (level) {
        keepLevelWhileShown(level);
    }
    rt().pd->send(pdmsg::levelPause, {1});
    // The flag stops a later showing from stacking a second set of labels on the first.
    if (!labelsMade_ && level) {
        labelsMade_ = true;
        makeLabels(*level);
    }
    rt().keyPressSubs.pressedUnsubscribe(keyOwner_.get()); // one subscription, however often it is shown
    rt().keyPressSubs.pressedSubscribe(keyOwner_, [this](int key) {
        if (key == kResumeKey) {
            closebutton_callback();
        }
    });
}

void PauseState::keepLevelWhileShown(std::shared_ptr<PlayState> level) {
    // The level owns this screen, so the screen cannot own the level: a task does, until this screen stops
    // being the current one, whatever replaced it.
    const std::weak_ptr<PauseState> weak = std::static_pointer_cast<PauseState>(shared_from_this());
    // A task is finished when it returns true, and the level is released with it. The weak pointer
    // lets the task notice that the screen was destroyed; a strong one would keep it alive.
    rt().runningCoroutines.add([weak, level = std::move(level)] {
        const std::shared_ptr<PauseState> pause = weak.lock();
        return !pause || !isCurrentScreen(*pause);
    });
}

// Without this the hidden screen would still answer the resume key. The next onLoad() subscribes
// again.
void PauseState::leave() {
    rt().keyPressSubs.pressedUnsubscribe(keyOwner_.get());
}

void PauseState::closebutton_callback() {
    // The local pointer holds the level, and through it this screen, until the function ends, so
    // leave() can still use its members after changeState.
    const std::shared_ptr<PlayState> level = substate_.lock();
    if (!level) {
        return;
    }
    rt().pd->send(pdmsg::unPause, {1});
    rt().mainState->changeState(level);
    leave();
    level->moneyController->setKeyInput();
}

void PauseState::replaybutton_callback() {
    const std::shared_ptr<PlayState> level = substate_.lock();
    if (!level) {
        return;
    }
    rt().pd->send(pdmsg::levelStop, {1});
    // The old level is not reset: a new one is made from its record and screens.
    rt().mainState->changeState(PlayState::create(level->waveData, level->screens));
    leave();
}

void PauseState::levelselectbutton_callback() {
    rt().pd->send(pdmsg::levelStop, {1});
    rt().mainState->changeState(routes_.levelSelect());
    leave();
}

// Reads "host" or "host:port" from the environment variable. On refusal it returns nothing and
// puts the reason in why.
std::optional<FetchOptions> PauseState::settingsHost(std::string& why) {
    const char* value = std::getenv(kSettingsHostVariable);
    const std::string_view text = value ? value : "";
    if (text.empty()) {
        why = std::string("no settings host: set ") + kSettingsHostVariable;
        return std::nullopt;
    }
    FetchOptions options;
    // The last colon splits the text; without one, npos makes substr take it all and the port
    // keeps its default.
    const std::size_t colon = text.rfind(':');
    options.host = std::string(text.substr(0, colon));
    if (colon != std::string_view::npos) {
        const std::string_view port = text.substr(colon + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), options.port);
        // The whole rest must be a number: "80a" stops early, an empty port fails to parse, and 0
        // or 70000 is out of range.
        if (error != std::errc() || end != port.data() + port.size() || options.port < 1 || options.port > 65535) {
            why = std::string(kSettingsHostVariable) + ": \"" + std::string(port) + "\" is not a port";
            return std::nullopt;
        }
    }
    if (options.host.empty()) {
        why = std::string(kSettingsHostVariable) + " names no host";
        return std::nullopt;
    }
    return options;
}

std::shared_future<HttpBody> PauseState::loadNewSettings() {
    std::string why;
    if (const std::optional<FetchOptions> from = settingsHost(why)) {
        return loadNewSettings(*from);
    }
    std::printf("new settings: %s\n", why.c_str());
    return failedFetch(why);
}

// The screen must already be owned by a shared_ptr, as create() arranges, or shared_from_this()
// throws.
std::shared_future<HttpBody> PauseState::loadNewSettings(FetchOptions from) {
    std::shared_future<HttpBody> reply =
        fetchInBackground(std::move(from), std::string(kSettingsPath), kMaxSettingsBytes);
    // The reply is taken on the frame thread, whichever frame comes after it arrives; the tuning table is
    // global, so it is applied even when this screen has gone meanwhile.
    const std::weak_ptr<PauseState> weak = std::static_pointer_cast<PauseState>(shared_from_this());
    rt().runningCoroutines.add([weak, reply] {
        // A zero wait merely asks whether the reply is there, so no frame is held up; false means
        // the task is tried again.
        if (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        const HttpBody& got = reply.get();
        if (!got.ok()) {
            std::printf("new settings: %s\n", got.error.c_str());
            return true;
        }
        if (rt().data) {
            applySettingsCsv(rt().data->settings, got.body);
        }
        // A repeated load finds the label set and adds no second one.
        if (const std::shared_ptr<PauseState> pause = weak.lock(); pause && !pause->settingsLabel) {
            pause->settingsLabel =
                pause->add(makeFixedText("newSettingsLoaded", kLabelSize, 20.0, 20.0, 200.0, 0.0, 0.0));
        }
        return true;
    });
    return reply;
}

void PauseState::draw() {
    // The level goes first so that this screen's members cover it; if it is gone, they are drawn
    // alone.
    if (const std::shared_ptr<PlayState> level = substate_.lock()) {
        level->draw();
    }
    Group::draw();
}

} // namespace zm
