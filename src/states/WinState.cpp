/*
 * Plays out a won level: a blackout, a panel sliding down, the scoring, then score rows that count
 * up one by one. Control passes along a chain of tween completions, from start to blackoutDone,
 * panelArrived, addHighScores and countRow, which calls itself for the next row. The level
 * underneath is still updated each frame and can replace this screen, so the early steps first
 * check that this screen is still current. The figures are taken once, when the panel arrives, and
 * recorded before the rows are laid out, because the last row's label depends on whether the score
 * is a new best.
 */
#include "states/WinState.hpp"

#include "core/PdLink.hpp"
#include "core/PdVocabulary.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "models/PlayerModel.hpp"
#include "objects/CameraButton.hpp"
#include "objects/MoneyController.hpp"
#include "objects/StringObject.hpp"
#include "states/Backdrop.hpp"
#include "states/LevelScreens.hpp"
#include "states/MenuRoutes.hpp"
#include "states/PanelArt.hpp"
#include "states/PlayState.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

namespace {

constexpr double kTitleTop = 175.0 / 1024.0; // of the screen height
constexpr double kRowGap = 10.0;             // design units below the replay box
constexpr double kRowSpacing = 8.0;          // design units between rows
constexpr double kRowMargin = 20.0;          // design units from either screen edge, at least
constexpr double kBoardInset = 24.0 / 600.0; // of the panel's width: the board's edge inside the panel
constexpr double kBoardPadding = 6.0;        // design units between the board's edge and the rows
constexpr double kRowTextSize = 0.5;
constexpr double kScoreTextSize = 0.7;
constexpr double kLabelSlide = 0.2; // seconds
constexpr double kCountTime = 1.0;  // seconds
// Neighbouring glyphs lie 1/15 of a turn apart, so a 14-glyph label shows almost the whole hue
// circle at once.
constexpr double kHueSpread = 15.0; // glyphs per turn of the hue band
constexpr double kHueCycle = 2.0;   // seconds per turn

} // namespace

// Dividing by rScale makes the figure independent of the screen's size: 1200 pixels at a scale of
// 2 give 600 / 60 * 8.5 = 85, the same as 600 pixels at a scale of 1.
long long towerHeightFigure(double heightPixels, double rScale) {
    return static_cast<long long>(std::floor(heightPixels / rScale / 60.0 * 8.5));
}

// The + 1 keeps the divisor above zero when no room was destroyed. Profit 1000, 6 rooms remaining,
// 2 destroyed, height 85 and 12 rounds give 1000 * 6 / 3 + 85 + 12 = 2097. Rounding down happens
// once, on the sum.
long long levelScore(const LevelFigures& f) {
    const double remainingShare = f.profit * static_cast<double>(f.remaining) / static_cast<double>(f.destroyed + 1);
    return static_cast<long long>(
        std::floor(remainingShare + static_cast<double>(f.height) + static_cast<double>(f.rounds)));
}

RGB HSVtoRGB(double h, double s, double v) {
    // Brings negative hues into range too: -0.25 becomes 0.75. colourHueLabel relies on this, as
    // its hues start below zero.
    h -= std::floor(h);
    const double sector = std::floor(6.0 * h);
    const double f = 6.0 * h - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - f * s);
    const double t = v * (1.0 - (1.0 - f) * s);
    double r = v;
    double g = p;
    double b = q;
    // A tiny negative hue can round to exactly 1.0 above, which makes the sector 6; the modulo
    // turns it into sector 0, the same red. Sector 5 takes the default branch and keeps the
    // initial v, p, q. Hue 0.5 with s 0.5 and v 1 is sector 3 with f 0, giving 127, 255, 255.
    switch (static_cast<int>(sector) % 6) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        break;
    }
    const auto channel = [](double c) { return static_cast<int>(std::floor(c * 255.0)); };
    return {channel(r), channel(g), channel(b)};
}

// start hands out weak pointers made by shared_from_this, which needs a shared_ptr to own the
// object already, so the work cannot move into the constructor.
std::shared_ptr<WinState> WinState::create(std::shared_ptr<PlayState> level, MenuRoutes routes) {
    std::shared_ptr<WinState> win(new WinState(std::move(level), std::move(routes)));
    win->start();
    return win;
}

WinState::WinState(std::shared_ptr<PlayState> level, MenuRoutes routes)
    : substate(std::move(level)), routes_(std::move(routes)) {}

// Tween callbacks hold this weak form, so a pending tween neither keeps a replaced screen alive
// nor calls into a destroyed one.
std::weak_ptr<WinState> WinState::weakSelf() {
    return std::static_pointer_cast<WinState>(shared_from_this());
}

void WinState::start() {
    panelScale = rt().quibG->camera->h / kEndPanelHeight;
    callbacks.emplace(svgart::box::playbutton, [this] { playbutton_callback(); });
    callbacks.emplace(svgart::box::replaybutton, [this] { replaybutton_callback(); });
    callbacks.emplace(svgart::box::levelselectbutton, [this] { levelselectbutton_callback(); });

    blackout = add(makeBlackout());
    EndPanel art = makeEndPanel(svgart::winBg(substate->worldId), svgart::winPanel(substate->worldId), panelScale);
    background = add(art.background);
    panel = add(art.panel);
    // Hidden until the blackout is done; blackoutDone shows it again just before the slide.
    panel->exists = false;

    rt().pd->send(pdmsg::levelWon, {1});
    if (const World* next = nextLevelWorld(*substate->waveData)) {
        prefetchBackdrop(*next); // the panel takes seconds to arrive: time enough to decode
    }
    // Without a player model the win goes unrecorded, but the panel still runs.
    if (PlayerModel* player = rt().player.get()) {
        player->achievements.completeLevel(substate->waveData->filename);
        player->achievements.submitUpdates();
    }
    fadeInBlackout(blackout, [weak = weakSelf()] {
        if (const auto win = weak.lock()) {
            win->blackoutDone();
        }
    });
}

// The level may have been lost while the blackout ran; going on would slide the win panel in for a
// screen that is no longer shown.
void WinState::blackoutDone() {
    if (!isCurrentScreen(*this)) {
        return;
    }
    panel->exists = true;
    slideDown(background, panel, [weak = weakSelf()] {
        if (const auto win = weak.lock()) {
            win->panelArrived();
        }
    });
}

void WinState::panelArrived() {
    if (!isCurrentScreen(*this)) {
        return;
    }
    title = add(makeSlidingTitle("CLEARED", rt().quibG->camera->h * kTitleTop));
    // Scores before the buttons exist, so no press can leave the screen with the win unrecorded.
    addHighScores();
    const std::map<std::string, IdBox> boxes = panel->svg ? panel->svg->id : std::map<std::string, IdBox>{};
    // The regions are placed from the panel's position, so they can only be made once the slide
    // has ended.
    for (auto& region : svgRegionButtons(boxes, panel->pos.x, panel->pos.y, panelScale, callbacks)) {
        add(std::move(region));
    }
    regionsMade = true;
}

void WinState::addHighScores() {
    if (scored) {
        return;
    }
    // Set before the work, so a second call neither records the score twice nor adds a second set
    // of rows.
    scored = true;
    const PlayerModel* player = rt().player.get();
    const std::optional<TowerLimits> tower = substate->getTowerLimits();
    // A tower without limits counts as height 0.
    figures.height = tower ? towerHeightFigure(tower->maxY - tower->minY, rt().screen.r_scale) : 0;
    figures.profit = substate->moneyController->getAmount();
    figures.destroyed = player ? player->getLevelDestroy() : 0;
    figures.remaining = substate->rooms->countLiving();
    figures.rounds = player ? player->getLevelShots() : 0;
    score = levelScore(figures);
    // Must precede layOutRows, which reads newHighScore to choose the last label.
    recordScore();
    layOutRows();
    countRow(0);
}

void WinState::recordScore() {
    PlayerModel* player = rt().player.get();
    if (!player) {
        return;
    }
    const std::string& board = substate->waveData->filename;
    player->achievements.newMoney(figures.profit);
    player->leaderboards.addScore(board, static_cast<double>(score));
    // A customised level still reaches the leaderboard above, but never the stored best score.
    if (substate->customDraft) {
        return;
    }
    const std::optional<long long> best = player->highscores.get(board);
    // A first score always counts as a new best; equalling the old one does not.
    if (!best || *best < score) {
        newHighScore = true;
        player->highscores.set(board, score);
    }
}

void WinState::layOutRows() {
    const double r = rt().screen.r_scale;
    // Without a replay box the rows start at the panel's height, which leaves no room below and
    // makes rowTextScale skip its height limit.
    double top = panel->h;
    if (panel->svg) {
        if (const auto box = panel->svg->id.find(std::string(svgart::box::replaybutton)); box != panel->svg->id.end()) {
            top = box->second.maxY * panelScale;
        }
    }
    const std::array<RowEntry, 6> table{{
        {"Height", static_cast<double>(figures.height), kRowTextSize},
        {"Profit", figures.profit, kRowTextSize},
        {"Rooms Destroyed", static_cast<double>(figures.destroyed), kRowTextSize},
        {"Rooms Remaining", static_cast<double>(figures.remaining), kRowTextSize},
        {"Rounds Fired", static_cast<double>(figures.rounds), kRowTextSize},
        {newHighScore ? "New High Score" : "Score", static_cast<double>(score), kScoreTextSize},
    }};
    // The rows stand on the panel's board, which on a screen wider than the panel is narrower than the screen.
    const double inset = kBoardInset * panel->w + kBoardPadding * r;
    // The stricter of the two limits wins. With r 1 and a 600-wide panel at x 0 the inset is 24 +
    // 6 = 30, so the labels start at 30 rather than 20. Both edges must be set before
    // rowTextScale, which reads them.
    rowLeft = std::max(kRowMargin * r, panel->pos.x + inset);
    rowRight = std::min(rt().quibG->camera->w - kRowMargin * r, panel->pos.x + panel->w - inset);
    const double scale = rowTextScale(top, table);
    top += kRowGap * r * scale;
    for (const RowEntry& entry : table) {
        auto row = std::make_shared<Row>();
        row->figure = entry.figure;
        row->label = add(makeFixedText(entry.label, entry.size * scale, 0.0, top, 255.0, 255.0, 255.0));
        // Parked just beyond the left screen edge; countRow slides it in.
        row->label->setPosition(-row->label->w, top);
        row->value = add(makeFixedText("0", entry.size * scale, 0.0, top, 255.0, 255.0, 255.0));
        row->value->setPosition(rowRight - row->value->w, top);
        row->value->exists = false;
        top += row->value->h + kRowSpacing * r * scale;
        rows.push_back(std::move(row));
    }
    if (newHighScore) {
        hueLabel = rows.back()->label;
    }
}

// The end panels' text scale, or less where the rows at that scale would run past the panel's bottom or a label
// would reach its final figure.
double WinState::rowTextScale(double top, const std::array<RowEntry, 6>& table) const {
    const double r = rt().screen.r_scale;
    // Builds a throwaway text only to measure it; nothing is added to the screen.
    const auto textAt = [](const std::string& text, double size) {
        return StringObject(0.0, 0.0, text, std::string(kDefaultFont), size);
    };
    // Adds up the same gaps and heights as layOutRows, at scale 1; a spacing changed there must
    // change here as well.
    double tall = kRowGap * r;
    double wide = 0.0;
    for (const RowEntry& row : table) {
        tall += textAt("0", row.size).h + kRowSpacing * r;
        // Measures the final figure, not the starting "0", so a value cannot grow into its label
        // while counting.
        wide = std::max(wide, textAt(row.label, row.size).w + textAt(numberText(row.figure), row.size).w);
    }
    wide += kRowSpacing * r;
    double scale = endPanelTextScale();
    // Both limits can only shrink the text: a height of 400 at scale 1 in a room of 300 gives
    // 0.75, and the width test then starts from that 0.75.
    if (const double room = panel->h - top; room > 0.0 && tall * scale > room) {
        scale = room / tall;
    }
    if (const double room = rowRight - rowLeft; room > 0.0 && wide * scale > room) {
        scale = room / wide;
    }
    return scale;
}

// Running past the last row ends the chain, and an empty list ends it at once.
void WinState::countRow(std::size_t i) {
    if (i >= rows.size()) {
        return;
    }
    const std::shared_ptr<Row> row = rows[i];
    rt().tweener->addTween(row->label, {{&row->label->pos.x, rowLeft}}, TweenOptions{kLabelSlide});
    row->value->exists = true;
    // Linear, so each row counts at an even pace and takes the same second whatever its figure;
    // six rows need about six seconds.
    TweenOptions count{kCountTime, "easeNone"};
    count.onComplete = [weak = weakSelf(), i] {
        if (const auto win = weak.lock()) {
            win->countRow(i + 1);
        }
    };
    rt().tweener->addTween(row, {{&row->count, row->figure}}, std::move(count));
}

void WinState::update() {
    substate->update();
    if (!isCurrentScreen(*this)) {
        return; // the level was lost under the panel
    }
    Group::update();
    showCounts();
    colourHueLabel();
}

void WinState::showCounts() {
    for (const auto& row : rows) {
        const std::string text = numberText(std::floor(row->count));
        // Only a change of the shown whole number rebuilds the text and sends the counter message;
        // going from 12.2 to 12.9 does neither.
        if (text == row->value->string) {
            continue;
        }
        row->value->setValue(text);
        // The text's width changes with its digits, so the value is moved to keep its right end on
        // rowRight.
        row->value->setPosition(rowRight - row->value->w, row->value->pos.y);
        rt().pd->send(pdmsg::scoreCounter, {1});
    }
}

void WinState::colourHueLabel() {
    if (!hueLabel) {
        return;
    }
    const double clock = rt().quibG->last_t;
    for (std::size_t i = 0; i < hueLabel->subs.size(); ++i) {
        const double glyph = static_cast<double>(i + 1);
        // The clock moves the band towards later glyphs: each glyph takes its left neighbour's hue
        // 2/15 of a second later. At clock 3 the first glyph has -1/15 + 1.5, which wraps to about
        // 0.43.
        const RGB c = HSVtoRGB(-glyph / kHueSpread + clock / kHueCycle, 0.5, 1.0);
        Object& sub = *hueLabel->subs[i];
        if (sub.tint == hueLabel->tint) {
            sub.tint = std::make_shared<Tint>(); // glyphs share the label's tint until each gets its own hue
        }
        sub.setColor(c.r, c.g, c.b, 255.0);
    }
}

void WinState::sync() {
    substate->sync();
}

void WinState::draw() {
    substate->draw();
    Group::draw();
}

void WinState::playbutton_callback() {
    // With no next screen the press does nothing and the panel stays.
    if (auto next = nextLevelScreen(*substate->waveData, substate->screens, routes_)) {
        rt().mainState->changeState(std::move(next));
    }
}

void WinState::replaybutton_callback() {
    rt().mainState->changeState(PlayState::create(substate->waveData, substate->screens));
}

void WinState::levelselectbutton_callback() {
    rt().mainState->changeState(routes_.levelSelect());
}

} // namespace zm
