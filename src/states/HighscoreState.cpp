/*
 * Shows one level's scores as a centred table that is rebuilt for each answer of the platform. The
 * layout is fixed once, in build(); afterwards a page or mode change only alters start or mode and
 * calls runRequest(), whose callback ends in loadedScores(). An answer may outlive the screen, so
 * the callback holds it weakly and also checks left_. Leaving sets that flag, stops the keys and
 * hands control to the level selection kept in lastState.
 */
#include "states/HighscoreState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/Group.hpp"
#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/Platform.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/PanelArt.hpp"

#include <algorithm>
#include <string>

namespace zm {

namespace {

constexpr double kTextSize = 0.4;
constexpr double kChangeTextSize = 0.35;
constexpr double kTitleTopPixels = 25.0;
constexpr double kMessageTop = 100.0;
constexpr double kRowsTop = 70.0;
constexpr double kRowStep = 15.0;
constexpr double kNameOffset = 30.0;
constexpr double kScoreOffset = 180.0;
constexpr double kRankAlpha = 100.0;
// Room the table keeps for the widest score and the side margins, and between it and the title, the back button
// and the ground line, in units.
constexpr double kScoreWidth = 25.0;
constexpr double kRightMargin = 25.0;
constexpr double kTableGap = 5.0;

const Camera& mainCamera() {
    return *rt().quibG->camera;
}

} // namespace

std::shared_ptr<HighscoreState> HighscoreState::create(std::shared_ptr<LevelSelectState> lastState,
                                                       std::shared_ptr<const LevelRecord> levelData) {
    auto screen = std::make_shared<HighscoreState>();
    screen->lastState = std::move(lastState);
    screen->levelData = std::move(levelData);
    screen->build();
    return screen;
}

void HighscoreState::build() {
    // The order matters: the backdrop provides the ground that placeButtons() and fitTable()
    // measure from, fitTable() also needs the title and the back button, and an answer can only be
    // laid out once the table's unit is known.
    addMenuBackdrop(groundHeight(false));
    title = add(makeFixedText(std::string(), kTextSize, 0.0, kTitleTopPixels, 0.0, 0.0, 0.0));
    retitle();
    resultBox = add(std::make_shared<Group>());
    placeButtons();
    addBackButton(lastState.get());
    fitTable();
    runRequest();
    answerBackKey();
}

void HighscoreState::fitTable() {
    // One column: two would share the width and leave every row too small to read on a small window.
    const double r = rt().screen.r_scale;
    const double width = mainCamera().w;
    const CameraButton* back = backButton ? backButton->button.get() : nullptr;
    const double titleBottom = title->pos.y + title->h;
    const double backRight = back ? back->pos.x + back->w : 0.0;
    const double backBottom = std::max(titleBottom, back ? back->pos.y + back->h : 0.0);
    const double rowsBottom = ground->pos.y;
    const double columnWide = kScoreOffset + kScoreWidth;
    const double rowsHigh = kRowStep * kColumnRows + 2.0 * kTableGap;
    // With r 2, width 800, the back button's right edge at 100 and bottom at 120, the title's
    // bottom at 50 and the ground at 400, beside is min(2, 300 / 107.5, 350 / 175) = 2 and below
    // is min(2, 800 / 255, 280 / 175) = 1.6. The table then goes beside the button with unit 2,
    // its rows starting at 50 + 10 = 60 and its left edge at 400 - 205 = 195.
    const double beside = std::min(
        {r, (width / 2.0 - backRight) / (columnWide / 2.0 + kTableGap), (rowsBottom - titleBottom) / rowsHigh});
    const double below = std::min({r, width / (columnWide + 2.0 * kRightMargin), (rowsBottom - backBottom) / rowsHigh});
    tableUnit_ = std::max(beside, below);
    rowsTop_ = (beside >= below ? titleBottom : backBottom) + kTableGap * tableUnit_;
    rowsLeft_ = width / 2.0 - columnWide * tableUnit_ / 2.0;
}

void HighscoreState::placeButtons() {
    const Camera& camera = mainCamera();
    const ArrowPair arrows = makeArrowPair();
    prevButton = add(arrows.previous);
    nextButton = add(arrows.next);
    prevButton->setPosition(camera.w / 5.0 - prevButton->w / 2.0, camera.h);
    nextButton->setPosition(camera.w * 4.0 / 5.0 - prevButton->w / 2.0, camera.h);
    onPress(*prevButton, [](MenuScreen& screen) { static_cast<HighscoreState&>(screen).previousPage(); });
    onPress(*nextButton, [](MenuScreen& screen) { static_cast<HighscoreState&>(screen).nextPage(); });
    // The buttons stand in the ground band, where they hide no row.
    const double bandMiddle = ground->pos.y + (ground->h - 1.0) / 2.0;
    playButtonY = bandMiddle - prevButton->h / 2.0;

    changeButton = add(std::make_shared<FancyButton>(0.0, 0.0, std::string("Change"), std::string(svgart::kButtonDraft),
                                                     kChangeTextSize));
    changeButton->setPosition(camera.w / 2.0 - changeButton->w / 2.0, bandMiddle - changeButton->h / 2.0);
    changeButton->setColor(prevButton->tint->r, prevButton->tint->g, prevButton->tint->b);
    onPress(*changeButton, [](MenuScreen& screen) { static_cast<HighscoreState&>(screen).changeMode(); });
}

void HighscoreState::retitle() {
    const std::string name = levelData ? levelData->name : std::string();
    title->setValue(name + " " + std::string(kModeNames[mode]) + " highscores");
    centerObject(*title);
}

void HighscoreState::showMessage(const std::string& text) {
    auto line = resultBox->add(makeFixedText(text, kTextSize, 0.0, kMessageTop * rt().screen.r_scale, 0.0, 0.0, 0.0));
    centerObject(*line);
}

void HighscoreState::runRequest() {
    resultBox->clear();
    showMessage("LOADING");
    // Without a platform or a record nothing is asked for, and the box keeps its "LOADING" line.
    if (!rt().platform || !levelData) {
        return;
    }
    const std::weak_ptr<HighscoreState> weak = std::static_pointer_cast<HighscoreState>(shared_from_this());
    // The mode number is cast as it stands, so LeaderboardMode has to number its modes in the
    // order of kModeNames.
    rt().platform->getScores(levelData->filename, static_cast<LeaderboardMode>(mode), start,
                             [weak](std::vector<LeaderboardRow> rows) {
                                 const auto screen = weak.lock();
                                 if (screen && !screen->left_) {
                                     screen->loadedScores(rows);
                                 }
                             });
}

void HighscoreState::loadedScores(const std::vector<LeaderboardRow>& rows) {
    resultBox->clear();
    // An empty answer still runs on to the arrows: past the first page the previous arrow has to
    // lead back.
    if (rows.empty()) {
        showMessage("No Scores Found");
    }
    if (start > 1) {
        show(*prevButton);
    } else {
        hide(*prevButton);
    }
    // An 11th row proves that there is a further page. It is drawn here as well, so with start 1
    // it closes this page, and the next page asks from 11.
    if (rows.size() > static_cast<std::size_t>(kPageStep)) {
        show(*nextButton);
    } else {
        hide(*nextButton);
    }
    const double u = tableUnit_;
    // The unit is divided by r_scale to give a relative text size: unit 1.5 at r_scale 2 gives 0.4
    // * 0.75 = 0.3.
    const double size = kTextSize * u / rt().screen.r_scale;
    // Rows past the column's 11 come with the next page.
    const std::size_t shown = std::min(rows.size(), static_cast<std::size_t>(kColumnRows));
    for (std::size_t i = 0; i < shown; ++i) {
        const double left = rowsLeft_;
        const double top = rowsTop_ + kRowStep * static_cast<double>(i) * u;
        const LeaderboardRow& row = rows[i];
        auto rank = resultBox->add(makeFixedText(std::to_string(row.rank), size, left, top, 0.0, 0.0, 0.0));
        rank->setColor(0.0, 0.0, 0.0, kRankAlpha);
        resultBox->add(makeFixedText(row.username, size, left + kNameOffset * u, top, 0.0, 0.0, 0.0));
        resultBox->add(makeFixedText(std::to_string(row.score), size, left + kScoreOffset * u, top, 0.0, 0.0, 0.0));
    }
}

void HighscoreState::previousPage() {
    // Clamped to the first rank: 11 goes to 1, and 1 stays 1.
    start = std::max(1, start - kPageStep);
    hide(*prevButton);
    hide(*nextButton);
    runRequest();
}

void HighscoreState::nextPage() {
    start += kPageStep;
    hide(*prevButton);
    hide(*nextButton);
    runRequest();
}

void HighscoreState::changeMode() {
    // Runs 0, 1, 2 and back to 0; the 3 has to match the length of kModeNames, which retitle()
    // indexes with mode.
    mode = (mode + 1) % 3;
    runRequest();
    retitle();
}

void HighscoreState::buttonback_callback() {
    // Held because the change of screen may drop the last other reference to this one while the
    // method still runs.
    const auto keep = shared_from_this();
    left_ = true;
    // Stopped before returnFromHighscores(), which makes the level selection answer keys again.
    stopAnsweringKeys();
    rt().quibG->camera->resetView();
    if (lastState) {
        lastState->returnFromHighscores();
    }
}

} // namespace zm
