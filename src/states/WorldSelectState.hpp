#pragma once

#include "states/MenuScreen.hpp"

#include <memory>
#include <vector>

namespace zm {

class StringObject;
class Tween;
struct Tint;

/// Browses the worlds side by side and enters one. Every world has a page one screen width wide, left to right
/// in the order of the world table; the main camera scrolls from page to page while the sky, "Play" and the
/// back button take the shown world's colours. "Play" opens the level selection of the world shown (which
/// takes over "Play", the back button and the shown world's hotel picture); back and escape return to a new
/// title screen. Browsing makes the shown world the player's current world.
class WorldSelectState : public MenuScreen {
public:
    /// Seconds of a page change (scroll and colours) and of a word's drop.
    static constexpr double kScrollTime = 1.0;
    /// Text size of the world names.
    static constexpr double kNameSize = 0.8;

    /// lastState: the screen being left (it may hand over its hotel picture, which the page of the player's
    /// current world then grows or shrinks from), or null. Opens at once on currentWorldCount of the player.
    static std::shared_ptr<WorldSelectState> create(const MenuScreen* lastState);

    /// The index of the world shown, 0-based into rt().data's world table.
    int currentWorld = 0;
    ArrowPair arrows;
    /// One picture per world, in world order, on its page (scrolls with the camera).
    std::vector<std::shared_ptr<Object>> hotels;
    /// The words of each world's name, in world order; each word scrolls twice as fast as the pages.
    std::vector<std::vector<std::shared_ptr<StringObject>>> names;
    /// The page-sized lock art of each world still to be opened; null for open worlds (every world while
    /// allLevelsUnlocked of the player is set).
    std::vector<std::shared_ptr<Object>> locks;

    /// Cancels this screen's running scroll and colour tweens and starts them towards the world shown: 1 s,
    /// or at the next tween update when jump is set. Then shows "Play" (or hides it on a locked world).
    void scrollToWorld(bool jump);
    /// The arrows: one world back or on, never past either end; the player's current world follows.
    void previousWorld();
    void nextWorld();
    /// Enters the level selection of the world shown.
    void playWorld();
    /// Back to a new title screen, handing it the shown world's hotel picture.
    void buttonback_callback() override;

    /// The arrows take the "Play" button's current colour, then the members update.
    void update() override;
    void draw() override;

private:
    void setup(const MenuScreen* lastState);
    void setupHotels(const MenuScreen* lastState);
    void addWorldName(int index, double hotelHeight);
    void addLock(int index);
    void placeButtons();
    /// The shown world became the player's current world, and the audio patch hears of it.
    void browsedTo(int index);
    bool isLocked(int index) const;
    void openLock(int index);
    void cancelTweens();
    void followPlayColour();

    std::shared_ptr<Tint> skyTop_;
    std::shared_ptr<Tint> skyBottom_;
    std::vector<std::shared_ptr<Tween>> colourTweens_;
};

} // namespace zm
