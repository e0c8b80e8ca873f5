#pragma once

#include "core/Group.hpp"
#include "core/Object.hpp"

#include <functional>
#include <memory>

namespace zm {

class CameraButton;
class FancyButton;
class GradientObject;
struct World;

/// The back button's art: a full-screen object fixed on screen that draws "interface/button_back.svg" at half
/// r_scale, and the invisible touch button over the art's box. The next screen may take both over.
class BackButtonArt : public Object {
public:
    BackButtonArt();
    /// Over the art's box (the last when it has several); null when the art has none.
    std::shared_ptr<CameraButton> button;
};

/// The world the menus show: the player's current world, else the first world; null without data tables.
const World* menuWorld();

/// Moves o horizontally so that it is centred on `on`; its vertical position does not change.
void centerObject(Object& o, const Rectangle& on);
/// Centres o horizontally on the main camera.
void centerObject(Object& o);
/// Puts o's top at old's bottom plus gap, without moving it horizontally.
void setBelow(Object& o, const Rectangle& old, double gap);

/// The previous and next arrows of the menus: "button_back" art with an empty label, the next one mirrored.
struct ArrowPair {
    std::shared_ptr<FancyButton> previous;
    std::shared_ptr<FancyButton> next;
};

/// The base of the menu screens (title, world and level selection, high scores, settings): the world-coloured
/// backdrop, the standard "Play" button, the hotel picture and the back button that the next screen may take
/// over, the vertical slides of buttons, and escape as the back button. Sizes are window pixels. A screen is
/// built through its own create() so that it is owned by a shared pointer before any of these run: presses
/// and keys hold the screen weakly.
class MenuScreen : public Group {
public:
    /// Escape.
    static constexpr int kBackKey = 27;
    /// The default hotel scale of addHotel.
    static constexpr double kHotelScale = 0.4;
    /// Seconds of a show or hide slide.
    static constexpr double kSlideTime = 1.0;

    std::shared_ptr<GradientObject> sky;
    /// The ground band; its top is the ground line.
    std::shared_ptr<GradientObject> ground;
    /// The "Play" button, which the next screen may take over.
    std::shared_ptr<FancyButton> playButton;
    /// The top that show() slides a button to.
    double playButtonY = 0.0;
    /// The hotel picture, which the next screen may take over.
    std::shared_ptr<Object> hotel;
    /// The back button's art, whose touch button the next screen may take over with it.
    std::shared_ptr<BackButtonArt> backButton;
    /// The hotel picture's scale, set by addHotel.
    double targetScale = 1.0;

    /// The back button's and escape's action; a screen without a way back does nothing.
    virtual void buttonback_callback() {}

    /// Slides b's top to playButtonY over 1 s, replacing b's running slide.
    void show(FancyButton& b);
    /// Slides b's top to 10 below the screen's bottom over 1 s, replacing b's running slide.
    void hide(FancyButton& b);

protected:
    /// The ground band's height: letterboxWidth * 365 / 768, plus one pixel when asked (title screen and world
    /// selection).
    static double groundHeight(bool plusOnePixel);
    /// Sky (the world's top colour down to its bottom colour) over screen height - g, then the black ground
    /// band of height g + 1 at screen height - g. The band becomes `ground`.
    void addMenuBackdrop(double g);
    /// "button_play" with the label "Play", centred across the screen and vertically on the ground band, tinted
    /// with the world's bottom colour. Not added to the screen.
    std::shared_ptr<FancyButton> makeStandardPlayButton() const;
    /// The hotel picture: the world's silhouette sprite at scale * r_scale * 0.5 (stored as targetScale),
    /// centred with its bottom on the ground line; it grows or shrinks there over 1 s from the size of
    /// lastState's hotel when there is one. Needs `ground`. Added to the screen and made `hotel`.
    void addHotel(const MenuScreen* lastState, double scale = kHotelScale);
    /// The world's silhouette sprite (none for a null world) at scale, centred on centreX with its bottom on the
    /// ground line (the screen's bottom without `ground`); when from is given it starts at from's size there and
    /// grows or shrinks to its own over 1 s. Not added to the screen.
    std::shared_ptr<Object> makeHotelPicture(const World* world, double scale, double centreX,
                                             const Object* from) const;
    /// Takes over lastState's back button (art and colour unchanged) or makes a new one tinted with the world's
    /// bottom colour; either way its touch button is added and calls this screen's buttonback_callback.
    void addBackButton(const MenuScreen* lastState);
    /// Makes the back button's touch button call this screen's buttonback_callback again, as after a screen that
    /// took it over hands it back.
    void bindBackButton();
    /// The arrow pair, tinted with the world's bottom colour, not placed and not added.
    ArrowPair makeArrowPair() const;

    /// Makes a press of b (after its click) call action with this screen, for as long as the screen exists.
    /// A button taken over from another screen so calls its new screen.
    void onPress(CameraButton& b, std::function<void(MenuScreen&)> action);
    /// Answers escape with buttonback_callback while this screen is the current one.
    void answerBackKey();
    /// Answers keys with handler while this screen is the current one; replaces an earlier handler. The screen is
    /// kept alive while the handler runs, so the handler may change to another screen.
    void answerKeys(std::function<void(int key)> handler);
    /// Stops answering keys.
    void stopAnsweringKeys();

private:
    void slide(FancyButton& b, double top);

    std::shared_ptr<int> keyOwner_ = std::make_shared<int>(0);
};

} // namespace zm
