#pragma once

#include "states/MenuScreen.hpp"

#include <memory>
#include <string_view>

namespace zm {

class MultilineString;
class WorldSelectState;

/// The first screen of every run: the game's name over the current world's hotel, "Play" (to the world
/// selection), help, and on hosts that offer them the window settings and the achievement overlay. Escape
/// quits the game. The title text and the achievements button are fixed on screen; everything else scrolls
/// with the camera, so the settings page can scroll up over it.
class TitleScreenState : public MenuScreen {
public:
    /// The game's name, one word per line.
    static constexpr std::string_view kTitle = " Zell\n Morvo ";
    /// The help page's path on the site whose address is the game setting kHelpSiteSetting.
    static constexpr std::string_view kHelpPath = "/zellmorvo/pc_help/";
    static constexpr std::string_view kHelpSiteSetting = "help_site_address";

    /// lastState: the screen being left (it may hand over its hotel picture), or null. Sets the main camera
    /// to scroll (0, 0) and zoom 1 and starts answering escape.
    static std::shared_ptr<TitleScreenState> create(const MenuScreen* lastState);

    std::shared_ptr<MultilineString> title;
    std::shared_ptr<FancyButton> helpButton;
    /// Only with the desktop flag (rt().PC_VERSION).
    std::shared_ptr<FancyButton> settingsButton;
    /// Only while the platform is connected; slides up from the screen's bottom.
    std::shared_ptr<FancyButton> achievementsButton;

    /// Leaves for the world selection: builds it with this screen, makes it current, stops answering keys and
    /// explodes the title over it.
    void play();
    /// Opens the help page in the system browser; a failure is one console line. The screen stays.
    void help();
    /// Puts a new screen holder in place of rt().mainState, showing the settings page over this screen.
    void settings();
    /// Opens the platform's achievement overlay. Escape no longer quits until a title screen is built again.
    void achievements();
    /// Tumbling, fading copies of every glyph of the title in the effects layer of rt().mainState, where the
    /// glyphs stood on screen once the camera shows worldSelect's page; one "titlescreen" message per line.
    void explodeTitle(const WorldSelectState& worldSelect);

    /// The screen stands still: only tweens move it, so its members are not updated.
    void update() override {}

private:
    void setup(const MenuScreen* lastState);
    void addTitle();
    std::shared_ptr<FancyButton> addButtonBesidePlay(const char* label, std::string_view art, double centreX);
    void addAchievementsButton();
    void keepLeftButtonsClearOfPlay();
};

} // namespace zm
