#pragma once

#include "states/LevelSelectState.hpp"
#include "states/MenuScreen.hpp"

#include <memory>
#include <vector>

namespace zm {

class FancyButton;
class Group;
class StringObject;
struct LeaderboardRow;
struct LevelRecord;

/// A level's leaderboard, a page of rows at a time, in one of three modes; back returns to the level selection it
/// came from. Rows come from rt().platform, later than they are asked for: rows that arrive after the screen was
/// left are dropped, and when requests overlap the last result to arrive fills the box.
class HighscoreState : public MenuScreen {
public:
    /// Ranks from one page to the next.
    static constexpr int kPageStep = 10;
    /// Rows in one column of the result box.
    static constexpr int kColumnRows = 11;
    /// Mode names by mode number (0 global, 1 around the player, 2 friends).
    static constexpr std::string_view kModeNames[3] = {"Global", "My", "Friends"};

    /// lastState: the level selection to return to; levelData: the level shown. Lays out, asks for the first
    /// page of the global board and answers escape as back.
    static std::shared_ptr<HighscoreState> create(std::shared_ptr<LevelSelectState> lastState,
                                                  std::shared_ptr<const LevelRecord> levelData);

    std::shared_ptr<LevelSelectState> lastState;
    std::shared_ptr<const LevelRecord> levelData;
    /// 0, 1 or 2: an index of kModeNames.
    int mode = 0;
    /// The first rank asked for, counted from 1.
    int start = 1;
    /// "<level name> <mode name> highscores", centred.
    std::shared_ptr<StringObject> title;
    /// The rows shown, or "LOADING", or "No Scores Found"; emptied before each request and each result.
    std::shared_ptr<Group> resultBox;
    std::shared_ptr<FancyButton> prevButton;
    std::shared_ptr<FancyButton> nextButton;
    /// Steps through the modes.
    std::shared_ptr<FancyButton> changeButton;

    /// Empties the box, shows "LOADING" and asks for the page of the current mode from the first rank.
    void runRequest();
    /// Lays a page out in columns of 11 and shows the page buttons that lead somewhere.
    void loadedScores(const std::vector<LeaderboardRow>& rows);
    /// The previous and next page (both hidden until the rows arrive), and the next mode.
    void previousPage();
    void nextPage();
    void changeMode();
    /// Back to the very level selection it came from, which answers escape again.
    void buttonback_callback() override;

private:
    void build();
    /// The rows' unit, top and left edge: one column of 11 rows, centred across, as large as fits (r_scale at
    /// most) either beside the back button under the title or below the back button, above the ground line.
    void fitTable();
    void placeButtons();
    void retitle();
    void showMessage(const std::string& text);

    bool left_ = false;
    double tableUnit_ = 1.0;
    double rowsTop_ = 0.0;
    double rowsLeft_ = 0.0;
};

} // namespace zm
