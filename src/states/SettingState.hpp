#pragma once

#include "states/MenuScreen.hpp"
#include "states/TitleScreenState.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zm {

class PlayerModel;
class StringObject;
class Tween;

/// Replaces rt().mainState by a new screen holder over an empty group and makes screen its current screen.
/// The old holder, effects layer included, is let go after this frame's tasks, so code running inside it (a
/// press, a key) may finish.
void showInNewHolder(std::shared_ptr<SceneNode> screen);

/// The desktop page of window settings, one screen height below the title screen it keeps as its first member:
/// the windowed resolution and the full-screen choice, bound to the player's `resolution` and `fullscreen`.
/// Every change rebuilds the screen holder and the page; back returns to a new title screen.
class SettingState : public MenuScreen {
public:
    /// Seconds of the camera's scroll down to the page.
    static constexpr double kScrollTime = 0.75;

    /// One option chooser: its title, the label of the chosen option and the arrows that step through them.
    struct Selector {
        std::shared_ptr<StringObject> title;
        std::shared_ptr<StringObject> label;
        ArrowPair arrows;
    };

    /// title: the title screen it was opened from; noScroll: jump to the page instead of scrolling down to it.
    static std::shared_ptr<SettingState> create(std::shared_ptr<TitleScreenState> title, bool noScroll);

    /// The title screen below the page; also the first member.
    std::shared_ptr<TitleScreenState> lastState;
    bool noScroll = false;
    /// Black, one screen high, under the page's parts.
    std::shared_ptr<GradientObject> background;
    /// "Windowed Resolution", then "Full Screen".
    std::vector<Selector> selectors;
    /// The camera's scroll to the page; null with noScroll.
    std::shared_ptr<Tween> cameraTween;

    /// Back to a new title screen (also escape).
    void buttonback_callback() override;
    /// The window takes the chosen resolution unless it is full screen; the metrics and the page are rebuilt.
    void changeResolution();
    /// Switches full screen; a frame later the metrics and the page are rebuilt.
    void changeFullScreen();

private:
    using Action = void (SettingState::*)();
    void setup();
    /// Title, chosen label and arrows at the pen (design units below the page's top), stepping the player's
    /// field through labels with wrap-around, then running change.
    void addSelector(const std::string& title, std::vector<std::string_view> labels, int PlayerModel::*field,
                     Action change);
    /// Shows the page again, in a new holder, without the scroll-in.
    void rebuild();

    double pen_ = 0.0;
};

} // namespace zm
