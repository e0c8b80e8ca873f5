#pragma once

#include "states/MenuScreen.hpp"

#include <memory>

namespace zm {

class FancyButton;
class Group;
class LevelButton;
class StringObject;
struct World;

/// The levels of the current world as numbered buttons above its hotel, with the chosen level's name and best
/// score; Play starts the chosen level, and while the platform is connected a button opens its leaderboard.
/// Sizes are design units times r_scale unless named as pixels.
class LevelSelectState : public MenuScreen {
public:
    /// lastState: the world selection, which hands over its Play button, back button and hotel picture, or null
    /// (the pause, win and lose screens), in which case the screen makes its own.
    static std::shared_ptr<LevelSelectState> create(const MenuScreen* lastState);

    /// The chosen level's name; "Level 1" until a level is chosen.
    std::shared_ptr<StringObject> levelTitle;
    /// One button per level of the world's list, in list order: LevelButton, or LockButton for a locked level.
    std::shared_ptr<Group> levelButtons;
    /// "High Score: " and the chosen level's best score, or empty when it has none.
    std::shared_ptr<StringObject> highscoreText;
    /// The chosen level; null only when the world has no level that could be read.
    std::shared_ptr<LevelButton> currentLevel;
    /// Opens the chosen level's leaderboard; null when the platform was not connected at build.
    std::shared_ptr<FancyButton> leaderboardButton;

    /// Makes button the chosen level: its highlight fades in while the others fade out, the title, the best-score
    /// line and the leaderboard button follow it, and it becomes the player's last level.
    void chooseButton(LevelButton& button);
    /// Changes to a new play screen of the chosen level; stops answering keys.
    void playLevel();
    /// Changes to the chosen level's high-score screen; stops answering keys.
    void openLeaderboard();
    /// Makes this screen current again after its high-score screen, with its back button and escape.
    void returnFromHighscores();
    /// Back to a new world selection, which takes over the hotel picture; stops answering keys.
    void buttonback_callback() override;

private:
    void build(const MenuScreen* lastState);
    /// The top of the hotel picture once it has its own size.
    double hotelTop() const;
    /// Pixels per design unit of the title, the level buttons and the best-score line: r_scale, or less where
    /// the window is too wide for its height to hold them between the back button and the hotel.
    double columnUnit() const;
    /// The size of the title and the best-score line at that unit.
    double textSize() const;
    void addTitle();
    void addBottomButtons(const MenuScreen* lastState);
    void addLevelButtons();
    void addHighscoreLine();
    void chooseFirst();
    void showBestScore(const std::string& level);

    /// The world whose levels are shown.
    const World* world_ = nullptr;
    double unit_ = 1.0;
};

} // namespace zm
