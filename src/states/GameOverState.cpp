/*
 * Ends the game with a story card over a darkened view and one button that leads to the title
 * screen. The layout runs from the bottom up: the button is measured first, the card gets the
 * space above it, and the button's final place then depends on what the card turned out to hold.
 * The title factory is called only when the button is pressed.
 */
#include "states/GameOverState.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "states/OverlayState.hpp"
#include "states/PanelArt.hpp"

#include <algorithm>

namespace zm {

namespace {

constexpr double kBlackoutAlpha = 191.0;
constexpr std::string_view kCardKey = "game_over";

} // namespace

std::shared_ptr<GameOverState> GameOverState::create(MenuRoutes::Factory title) {
    std::shared_ptr<GameOverState> screen(new GameOverState(std::move(title)));
    screen->build();
    return screen;
}

GameOverState::GameOverState(MenuRoutes::Factory title) : title_(std::move(title)) {}

void GameOverState::build() {
    Runtime& runtime = rt();
    Camera& main = *runtime.quibG->camera;
    // A tween still running would write over the scroll and zoom set below, so it is cancelled
    // first.
    main.cancelTween();
    main.scroll.set(0.0, 0.0);
    main.scale = 1.0;

    blackout = add(makeBlackout());
    blackout->setColor(0.0, 0.0, 0.0, kBlackoutAlpha);

    // The button is made first: the card's picture, or else its words, leave room for it at the bottom.
    auto button = std::make_shared<FancyButton>(0.0, 0.0, std::string("Yay"), std::string(svgart::kButtonPlay));
    const double gap = kButtonGap * runtime.screen.r_scale;
    const double buttonTop = main.h - button->h - gap;
    CardSetting setting;
    setting.removedByTouch = false;
    setting.wordsBottom = buttonTop - gap;
    setting.pictureBottom = buttonTop - gap;
    const StoryCard record = runtime.data ? runtime.data->storyCards.cardFor(kCardKey) : StoryCard{};
    card = add(std::make_shared<OverlayState>(record, *this, std::move(setting)));

    yay = add(std::move(button));
    const double left = main.w / 2.0 - yay->w / 2.0;
    if (card->picture) {
        // Below the picture, which would lie under the band's place.
        yay->setPosition(left, buttonTop);
    } else {
        // With h 600 and r_scale 2 on phone art the band is 300 pixels, so the button goes to 600
        // - 150 - 57 = 393, unless the words end below 393 - 20 = 373 and push it further down.
        const double band = (runtime.screen.ipad.empty() ? kButtonBand : kButtonBandTablet) * runtime.screen.r_scale;
        const CardWords& words = card->text ? card->text : card->title;
        const double wordsBottom = words.words->pos.y + words.words->h;
        // Below the words where the band's place would cover them.
        yay->setPosition(left, std::max(main.h - band / 2.0 - kButtonLift, wordsBottom + gap));
    }
    yay->onPress = [this](double, double, int) {
        yay_callback();
        return false;
    };
}

void GameOverState::yay_callback() {
    // An empty factory, or one that gives null, leaves the game-over screen current.
    if (!title_) {
        return;
    }
    if (auto next = title_()) {
        rt().mainState->changeState(std::move(next));
    }
}

} // namespace zm
