#pragma once

#include "core/Group.hpp"
#include "core/SvgLoader.hpp"
#include "states/MenuRoutes.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zm {

class Object;
class PlayState;
class StringObject;

/// The five figures of a won level, as the score rows show them.
struct LevelFigures {
    long long height = 0;    ///< towerHeightFigure of the living rooms' box
    double profit = 0.0;     ///< the level's money
    long long destroyed = 0; ///< rooms destroyed in the level
    long long remaining = 0; ///< living rooms, the hotel included
    long long rounds = 0;    ///< projectiles fired in the level
};

/// The "Height" figure of a tower heightPixels high on a screen of that r_scale: floor(h / r_scale / 60 * 8.5).
long long towerHeightFigure(double heightPixels, double rScale);
/// floor(profit * remaining / (destroyed + 1) + height + rounds).
long long levelScore(const LevelFigures& figures);

/// A colour with whole channels from 0 to 255.
struct RGB {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const RGB&) const = default;
};
/// Hue, saturation and value from 0 to 1 to red, green and blue; the hue wraps round modulo 1.
RGB HSVtoRGB(double h, double s, double v);

/// The panel over a won level. The level keeps playing under it: every update and beat is forwarded to the
/// level, which may still be lost (the lose screen then replaces this one, and nothing more is scored here).
/// The screen holds the level without making it a member and takes no keys. After the blackout and the
/// panel's slide, it titles the panel "CLEARED", scores the level, keeps the best score and counts the score
/// rows up one after another; then next, replay and level selection can be pressed.
class WinState : public Group {
public:
    /// Built at the win, after the unlocks: "levelWon", the win recorded for achievements, then the blackout.
    static std::shared_ptr<WinState> create(std::shared_ptr<PlayState> level, MenuRoutes routes = defaultMenuRoutes());

    /// Takes the figures now, records the score (leaderboard on every win, the best score when it beats the
    /// stored one and the level's rooms were not customised), and lays the rows out to count up.
    void addHighScores();
    /// Next, by the level record's next_level.
    void playbutton_callback();
    /// A new play screen of the same level record.
    void replaybutton_callback();
    /// Level selection.
    void levelselectbutton_callback();

    /// The level's update, the members, then the counting rows and the hue band of a new best score.
    void update() override;
    /// The beat goes to the level.
    void sync() override;
    /// The level first, then the panel.
    void draw() override;

    /// The level's figures and score once addHighScores has run.
    LevelFigures figures;
    long long score = 0;
    bool scored = false;
    bool newHighScore = false;

    std::shared_ptr<PlayState> substate;
    std::shared_ptr<Object> blackout;
    std::shared_ptr<Object> background;
    std::shared_ptr<Object> panel;
    std::shared_ptr<StringObject> title;
    /// Screen height / 1024.
    double panelScale = 1.0;
    /// One score row: its label and the value that counts up.
    struct Row {
        std::shared_ptr<StringObject> label;
        std::shared_ptr<StringObject> value;
        double count = 0.0;
        double figure = 0.0;
    };
    std::vector<std::shared_ptr<Row>> rows;
    /// Where the labels start and the values end, in window pixels: inside the panel.
    double rowLeft = 0.0;
    double rowRight = 0.0;
    /// The "New High Score" label, coloured in cycling hues; null otherwise.
    std::shared_ptr<StringObject> hueLabel;
    /// The panel's operations by box id; the regions exist once the panel has arrived.
    SvgCallbacks callbacks;
    bool regionsMade = false;

private:
    WinState(std::shared_ptr<PlayState> level, MenuRoutes routes);
    void start();
    void blackoutDone();
    void panelArrived();
    void recordScore();
    void layOutRows();
    /// One line of the score table: its label, its figure and its text size.
    struct RowEntry {
        std::string label;
        double figure = 0.0;
        double size = 0.0;
    };
    double rowTextScale(double top, const std::array<RowEntry, 6>& table) const;
    void countRow(std::size_t i);
    void showCounts();
    void colourHueLabel();
    std::weak_ptr<WinState> weakSelf();

    MenuRoutes routes_;
};

} // namespace zm
