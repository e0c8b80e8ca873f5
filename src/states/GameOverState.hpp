#pragma once

#include "core/Group.hpp"
#include "states/MenuRoutes.hpp"

#include <memory>

namespace zm {

class FancyButton;
class Object;
class OverlayState;

/// The screen after the last level: the "game_over" story card over a dark screen, which stays until "Yay"
/// leads back to the title screen. It takes neither keys nor the beat.
class GameOverState : public Group {
public:
    /// Resets the main camera's view. title builds the screen that "Yay" changes to (a title screen without a
    /// predecessor); the caller makes the game-over screen current.
    static std::shared_ptr<GameOverState> create(MenuRoutes::Factory title = defaultMenuRoutes().title);

    /// Changes to a new screen of the title factory.
    void yay_callback();

    std::shared_ptr<Object> blackout;
    std::shared_ptr<OverlayState> card;
    std::shared_ptr<FancyButton> yay;

    /// Design units: the height b of the art the button is placed against, on phone and on tablet art.
    static constexpr double kButtonBand = 300.0 / 2.0;
    static constexpr double kButtonBandTablet = 365.0 / 2.0;
    /// Pixels between the bottom of that band and the button's top.
    static constexpr double kButtonLift = 57.0;
    /// Design units kept free between the card's words and the button, and under the button.
    static constexpr double kButtonGap = 10.0;

private:
    explicit GameOverState(MenuRoutes::Factory title);
    void build();

    MenuRoutes::Factory title_;
};

} // namespace zm
