/*
 * Builds the window settings page under the title screen and applies each choice at once.
 * Selectors are laid out from top to bottom by a moving pen, and an arrow press writes the
 * player's field, updates the label and then runs the change. Because positions are computed once
 * from the screen's size, a change refreshes the screen metrics and then replaces the whole page.
 */
#include "states/SettingState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibColor.hpp"
#include "engine/quibGraphics.hpp"
#include "models/PlayerModel.hpp"
#include "models/WindowSettings.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/PanelArt.hpp"

#include <cassert>
#include <cstddef>

namespace zm {

namespace {

// Traced from 20: the first title sits at 45, the pen moves to 50 for the arrows with their label
// at 75, then to 100, which puts the second title at 125.
constexpr double kPenStart = 20.0; ///< units below the page's top
constexpr double kTextBelowPen = 25.0;
constexpr double kTitleAdvance = 30.0;
constexpr double kSelectorAdvance = 50.0;
constexpr double kTextSize = 0.6;

Camera& mainCamera() {
    return *rt().quibG->camera;
}

/// Design units down the page: r_scale, or the height's share where the window is wider than 4:3, whose
/// rows by the width alone ran down to the window's bottom edge.
double units(double n) {
    return n * barScale();
}

template <class Table> std::vector<std::string_view> labelsOf(const Table& options) {
    std::vector<std::string_view> labels;
    for (const auto& option : options) {
        labels.push_back(option.label);
    }
    return labels;
}

// A white text centred across the screen with its top at y; it scrolls with the camera.
std::shared_ptr<StringObject> centredText(std::string_view text, double y) {
    auto line = std::make_shared<StringObject>(0.0, 0.0, std::string(text), std::string(kDefaultFont), kTextSize);
    line->setColor(255.0, 255.0, 255.0);
    line->setPosition(mainCamera().w / 2.0 - line->w / 2.0, y);
    return line;
}

// Adding n before the second remainder handles negative values: with three options, -1 gives 2 and
// 3 gives 0. The count must not be zero.
std::size_t wrapped(int index, std::size_t count) {
    const int n = static_cast<int>(count);
    return static_cast<std::size_t>(((index % n) + n) % n);
}

} // namespace

void showInNewHolder(std::shared_ptr<SceneNode> screen) {
    Runtime& runtime = rt();
    // The task's capture holds the old holder, so replacing mainState on the next line does not
    // destroy code that is still running. It has to be added first.
    runtime.runningCoroutines.add([old = runtime.mainState] { return true; });
    runtime.mainState = std::make_shared<WrapperState>(std::make_shared<Group>());
    runtime.mainState->changeState(std::move(screen));
}

std::shared_ptr<SettingState> SettingState::create(std::shared_ptr<TitleScreenState> title, bool noScroll) {
    auto screen = std::make_shared<SettingState>();
    screen->lastState = std::move(title);
    screen->noScroll = noScroll;
    // setup() reads lastState and noScroll, so both are assigned before it.
    screen->setup();
    return screen;
}

void SettingState::setup() {
    Camera& camera = mainCamera();
    // The page begins one camera height down, directly below the title screen.
    const double pageTop = camera.h;
    if (lastState) {
        add(lastState);
    }
    const auto black = std::make_shared<quibColor>(0.0, 0.0, 0.0, 255.0);
    background = add(std::make_shared<GradientObject>(0.0, pageTop, camera.w, camera.h, black, black));

    pen_ = kPenStart;
    addSelector("Windowed Resolution", labelsOf(resolutionOptions), &PlayerModel::resolution,
                &SettingState::changeResolution);
    addSelector("Full Screen", labelsOf(fullscreenOptions), &PlayerModel::fullscreen, &SettingState::changeFullScreen);
    addBackButton(nullptr);

    if (noScroll) {
        camera.scroll.y = pageTop;
    } else {
        cameraTween = rt().tweener->addTween(rt().quibG->camera, {{&camera.scroll.x, 0.0}, {&camera.scroll.y, pageTop}},
                                             {.time = kScrollTime, .func = "outSine"});
    }
    answerBackKey();
}

void SettingState::addSelector(const std::string& title, std::vector<std::string_view> labels, int PlayerModel::*field,
                               Action change) {
    const double pageTop = mainCamera().h;
    const double w = mainCamera().w;
    assert(rt().player && "the settings page binds the player's fields");
    // Where assertions are compiled out, a missing player leaves the page without selectors, but
    // the rest of setup still runs.
    if (!rt().player) {
        return;
    }
    const PlayerModel& player = *rt().player;
    Selector selector;
    selector.title = add(centredText(title, pageTop + units(pen_ + kTextBelowPen)));
    pen_ += kTitleAdvance;
    const double labelTop = pageTop + units(pen_ + kTextBelowPen);
    // A stored value outside the table is wrapped for display only; the field itself changes on
    // the next arrow press.
    selector.label = add(centredText(labels[wrapped(player.*field, labels.size())], labelTop));

    selector.arrows = makeArrowPair();
    FancyButton& previous = *selector.arrows.previous;
    FancyButton& next = *selector.arrows.next;
    const double arrowTop = pageTop + units(pen_);
    // At a width of 800 the left arrow is centred on 200 and the right one starts at 550.
    previous.setPosition(w / 4.0 - previous.w / 2.0, arrowTop);
    next.setPosition(w / 4.0 * 2.75, arrowTop);
    for (FancyButton* arrow : {&previous, &next}) {
        // A factor of one makes the arrows scroll along with the page's texts.
        arrow->setScrollFactor(std::make_shared<Vec2>(1.0, 1.0));
        add(std::static_pointer_cast<FancyButton>(arrow->shared_from_this()));
    }
    pen_ += kSelectorAdvance;

    // The handlers keep an index, not a reference, because a later push_back may move the
    // selectors in memory.
    const std::size_t index = selectors.size();
    const auto step = [index, labels, field, change](int by) {
        return [index, labels, field, change, by](MenuScreen& s) {
            auto& screen = static_cast<SettingState&>(s);
            int& value = (*rt().player).*field;
            value = static_cast<int>(wrapped(value + by, labels.size()));
            StringObject& label = *screen.selectors[index].label;
            label.setValue(std::string(labels[static_cast<std::size_t>(value)]));
            // The new text may have another width, so the label is centred again.
            label.setPosition(mainCamera().w / 2.0 - label.w / 2.0, label.pos.y);
            (screen.*change)();
        };
    };
    onPress(previous, step(-1));
    onPress(next, step(1));
    selectors.push_back(std::move(selector));
}

void SettingState::changeResolution() {
    Runtime& runtime = rt();
    const PlayerModel& player = *runtime.player;
    // In full screen the chosen resolution is only stored, and the window keeps its shape.
    if (!fullscreenOptions[wrapped(player.fullscreen, fullscreenOptions.size())].fullScreen) {
        const ResolutionOption& chosen = resolutionOptions[wrapped(player.resolution, resolutionOptions.size())];
        runtime.bg->setWindowShape(chosen.width, chosen.height);
    }
    // The metrics must be fresh before rebuild(), which lays the new page out from them.
    buildScreenInfo(runtime);
    rebuild();
}

void SettingState::changeFullScreen() {
    Runtime& runtime = rt();
    runtime.bg->setFullScreen(
        fullscreenOptions[wrapped(runtime.player->fullscreen, fullscreenOptions.size())].fullScreen);
    // The window takes its new shape during the next frame; the page is laid out again after it.
    const std::weak_ptr<SettingState> weak = std::static_pointer_cast<SettingState>(shared_from_this());
    runtime.runningCoroutines.add([weak, waited = false]() mutable {
        if (!waited) {
            waited = true;
            return false;
        }
        // The metrics are refreshed even if the page was left, since the window has changed for
        // whichever screen is showing.
        buildScreenInfo(rt());
        // A page left in the meantime is not brought back.
        if (const std::shared_ptr<SettingState> screen = weak.lock(); screen && isCurrentScreen(*screen)) {
            screen->rebuild();
        }
        return true;
    });
}

void SettingState::rebuild() {
    // The same title screen is handed on to the new page, and this one then stops answering keys
    // so that only its replacement reacts.
    showInNewHolder(SettingState::create(lastState, true));
    stopAnsweringKeys();
}

void SettingState::buttonback_callback() {
    if (backButton) {
        remove(backButton);
    }
    if (cameraTween) {
        // A scroll still in progress would go on moving the camera after the title screen returns.
        rt().tweener->removeTween(cameraTween);
    }
    rt().mainState->changeState(TitleScreenState::create(this));
    stopAnsweringKeys();
}

} // namespace zm
