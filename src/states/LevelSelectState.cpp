/*
 * Lets the player pick a level of the menu's world and start it, open its leaderboard or go back.
 * build() fits one unit to the free height above the hotel and stacks title, level buttons and
 * score line with it. chooseButton() is the single point where the choice changes: it sets
 * currentLevel, which playLevel() and openLeaderboard() read and which stays null when no level is
 * open. Each way out replaces the current screen and stops this one answering keys; the
 * leaderboard later returns to this same object.
 */
#include "states/LevelSelectState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/Group.hpp"
#include "core/Runtime.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "enemy_data/CrabBossEnemy.hpp"
#include "engine/Platform.hpp"
#include "engine/quibSprite.hpp"
#include "models/PlayerModel.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "objects/StringObject.hpp"
#include "states/Backdrop.hpp"
#include "states/HighscoreState.hpp"
#include "states/LevelButton.hpp"
#include "states/PanelArt.hpp"
#include "states/PlayState.hpp"
#include "states/WorldSelectState.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace zm {

namespace {

constexpr double kTextSize = 0.6;
constexpr double kTitleTopPixels = 25.0;
constexpr double kTitleAboveHotel = 140.0;
constexpr double kButtonStep = 44.0;
constexpr double kButtonsBelowTitle = 10.0;
constexpr double kScoreBelowButtons = 5.0;
constexpr double kPlayButtonYOffset = 5.0;
constexpr double kBelowBackButton = 4.0;
// The first level teaches the game and has no leaderboard.
constexpr std::string_view kTutorialLevel = "1_0";

Camera& mainCamera() {
    return *rt().quibG->camera;
}

bool platformConnected() {
    return rt().platform && rt().platform->isSteamConnected();
}

/// Takes every running tween of the camera's scroll or zoom out of the runner, whoever started it (the world
/// selection's page scroll as much as a zoom).
void stopCameraTweens(Camera& camera) {
    camera.cancelTween();
    Tweener& tweener = *rt().tweener;
    const auto runningOnCamera = [&camera](const Tween& tween) {
        for (const TweenField& field : tween.fields) {
            // Fields are compared by address, and a tween that also moves other values is removed
            // whole if one of its fields belongs to the camera.
            if (field.target == &camera.scroll.x || field.target == &camera.scroll.y || field.target == &camera.scale) {
                return true;
            }
        }
        return false;
    };
    // Walks a copy, because removeTween() takes entries out of the runner while the loop runs.
    for (const std::shared_ptr<Tween>& tween : std::vector(tweener.runningTweens())) {
        if (runningOnCamera(*tween)) {
            tweener.removeTween(tween);
        }
    }
}

void tintWithBottomColour(Rectangle& o, const World* world) {
    if (world) {
        o.setColor(world->bottomColor.r, world->bottomColor.g, world->bottomColor.b);
    }
}

} // namespace

std::shared_ptr<LevelSelectState> LevelSelectState::create(const MenuScreen* lastState) {
    auto screen = std::make_shared<LevelSelectState>();
    screen->build(lastState);
    return screen;
}

void LevelSelectState::build(const MenuScreen* lastState) {
    world_ = menuWorld();
    if (world_) {
        prefetchBackdrop(*world_); // its levels' play screens need it, a tap from now
    }
    Camera& camera = mainCamera();
    stopCameraTweens(camera);
    camera.scroll.set(0.0, 0.0);
    camera.scale = 1.0;

    addMenuBackdrop(groundHeight(false));
    addBottomButtons(lastState);
    addBackButton(lastState);
    answerBackKey();

    addHotel(lastState);
    // The unit depends on the ground, the back button and the hotel, so these come first. Title,
    // buttons and score line are then each placed from the one before, and the choice comes last
    // because it writes into them.
    unit_ = columnUnit();
    addTitle();
    addLevelButtons();
    addHighscoreLine();
    chooseFirst();
    CrabBossEnemyUnload();
}

double LevelSelectState::hotelTop() const {
    // Without a sprite the hotel counts as having no height, and its top is the ground line.
    return ground->pos.y - (hotel->sprite ? hotel->sprite->getHeight() * targetScale : 0.0);
}

double LevelSelectState::columnUnit() const {
    const double r = rt().screen.r_scale;
    const CameraButton* back = backButton ? backButton->button.get() : nullptr;
    const double clearTop = back ? back->pos.y + back->h + kBelowBackButton * r : kTitleTopPixels;
    const double lineHeight = StringObject(0.0, 0.0, "Level 1", std::string(kDefaultFont), kTextSize).h / r;
    // From the buttons' top to the hotel's top, in units; the title stands above the buttons.
    const double buttonsToHotel = kTitleAboveHotel - lineHeight - kButtonsBelowTitle;
    // The limits are the normal size, buttons that clear the back button, and a title no higher
    // than 25 pixels. With r 2, a line height of 20 units, the hotel's top at 300 and clearTop 100
    // they are 2, 200 / 110 = 1.82 and 275 / 140 = 1.96. The smallest, 1.82, puts the title's top
    // near 45 and the buttons' top at 100.
    return std::min({r, (hotelTop() - clearTop) / buttonsToHotel, (hotelTop() - kTitleTopPixels) / kTitleAboveHotel});
}

double LevelSelectState::textSize() const {
    return kTextSize * unit_ / rt().screen.r_scale;
}

void LevelSelectState::addTitle() {
    levelTitle = add(makeFixedText("Level 1", textSize(), 0.0, kTitleTopPixels, 0.0, 0.0, 0.0));
    levelTitle->setPosition(levelTitle->pos.x, hotelTop() - kTitleAboveHotel * unit_);
    centerObject(*levelTitle);
}

void LevelSelectState::addBottomButtons(const MenuScreen* lastState) {
    // A play button of the previous screen is taken over where it stands, and onPress() below
    // gives it this screen's action.
    playButton = lastState && lastState->playButton ? lastState->playButton : makeStandardPlayButton();
    add(playButton);
    playButtonY = playButton->pos.y + kPlayButtonYOffset;
    tintWithBottomColour(*playButton, world_);
    onPress(*playButton, [](MenuScreen& screen) { static_cast<LevelSelectState&>(screen).playLevel(); });

    // Without a connection leaderboardButton stays null, which chooseButton() tests for.
    if (!platformConnected()) {
        return;
    }
    leaderboardButton = add(std::make_shared<FancyButton>(0.0, 0.0, std::string(), std::string(svgart::kButtonDraft),
                                                          0.4, std::string(svgart::kButtonScore)));
    leaderboardButton->centerOverlay();
    const Camera& camera = mainCamera();
    leaderboardButton->setPosition(camera.w / 5.0 - leaderboardButton->w / 2.0, camera.h);
    tintWithBottomColour(*leaderboardButton, world_);
    onPress(*leaderboardButton, [](MenuScreen& screen) { static_cast<LevelSelectState&>(screen).openLeaderboard(); });
}

void LevelSelectState::addLevelButtons() {
    const double r = unit_;
    levelButtons = add(std::make_shared<Group>());
    if (!world_) {
        return;
    }
    const PlayerModel* player = rt().player.get();
    const std::size_t n = world_->levels.size();
    // Centres n steps of 44 units: width 480, unit 1 and five levels start at 240 - 110 = 130 and
    // follow at 174, 218, 262 and 306.
    const double left = mainCamera().w / 2.0 - kButtonStep * r * static_cast<double>(n) / 2.0;
    const double top = levelTitle->pos.y + levelTitle->h + kButtonsBelowTitle * r;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& baseName = world_->levels[i];
        const double x = left + kButtonStep * r * static_cast<double>(i);
        auto level = LevelRecord::load(rt().bundleRoot, baseName);
        // A level that fails to load leaves its place empty, so the levels after it keep their
        // position and number.
        if (!level) {
            std::printf("level selection leaves out %s: %s\n", baseName.c_str(), level.error.c_str());
            continue;
        }
        // Without a player every level is open; with one, a level that has no entry in unlocks
        // counts as locked.
        const bool open = !player || player->allLevelsUnlocked || player->unlocks.get(baseName).value_or(false);
        if (!open) {
            // A lock is no LevelButton and gets no press, so the casts in chooseFirst() and
            // chooseButton() pass over it.
            levelButtons->add(std::make_shared<LockButton>(x, top));
            continue;
        }
        auto button = levelButtons->add(std::make_shared<LevelButton>(x, top, static_cast<int>(i) + 1, r));
        button->levelData = std::make_shared<const LevelRecord>(std::move(*level.value));
        if (player && player->highscores.contains(button->levelData->filename)) {
            button->setComplete();
        }
        // The button stores this action, so a shared pointer to itself in it would keep the button
        // alive for good.
        const std::weak_ptr<LevelButton> weakButton = button;
        onPress(*button, [weakButton](MenuScreen& screen) {
            if (const auto chosen = weakButton.lock()) {
                static_cast<LevelSelectState&>(screen).chooseButton(*chosen);
            }
        });
    }
}

void LevelSelectState::addHighscoreLine() {
    highscoreText = add(makeFixedText("No highscore", textSize(), 0.0, 0.0, 0.0, 0.0, 0.0));
    const Object* first = levelButtons->members.empty() ? nullptr : levelButtons->members.front()->asObject();
    const double top = first ? first->pos.y + first->h + kScoreBelowButtons * unit_ : levelTitle->pos.y + levelTitle->h;
    highscoreText->setPosition(highscoreText->pos.x, top);
    centerObject(*highscoreText);
}

void LevelSelectState::chooseFirst() {
    const PlayerModel* player = rt().player.get();
    std::shared_ptr<LevelButton> first;
    for (const auto& member : levelButtons->members) {
        auto button = std::dynamic_pointer_cast<LevelButton>(member);
        if (!button) {
            continue;
        }
        // chooseButton() stores the file name that is matched here. When it names none of the
        // levels shown, the first open level is chosen instead.
        if (player && player->lastLevel == button->levelData->filename) {
            chooseButton(*button);
            return;
        }
        if (!first) {
            first = button;
        }
    }
    if (first) {
        chooseButton(*first);
    }
}

void LevelSelectState::chooseButton(LevelButton& button) {
    for (const auto& member : levelButtons->members) {
        if (auto other = std::dynamic_pointer_cast<LevelButton>(member)) {
            // This fades the chosen button out too; the call after the loop replaces that fade, so
            // the order must stay.
            other->setAlpha(0.0);
        }
    }
    button.setAlpha(255.0);
    currentLevel = std::static_pointer_cast<LevelButton>(button.shared_from_this());
    const LevelRecord& level = *button.levelData;
    levelTitle->setValue(level.name);
    // While connected, the button is hidden at each choice and shown again only for a level with a
    // leaderboard, so moving to the first level leaves it hidden.
    const bool connected = leaderboardButton && platformConnected();
    if (connected) {
        hide(*leaderboardButton);
    }
    showBestScore(level.filename);
    if (connected && level.filename != kTutorialLevel) {
        show(*leaderboardButton);
    }
    if (rt().player) {
        rt().player->lastLevel = level.filename;
    }
    centerObject(*levelTitle);
}

void LevelSelectState::showBestScore(const std::string& level) {
    const PlayerModel* player = rt().player.get();
    const std::optional<long long> best = player ? player->highscores.get(level) : std::nullopt;
    // The optional is tested, not the number, so a best score of 0 is still shown.
    highscoreText->setValue(best ? "High Score: " + std::to_string(*best) : std::string());
    centerObject(*highscoreText);
}

void LevelSelectState::playLevel() {
    if (!currentLevel) {
        return;
    }
    // Keeps this screen alive for stopAnsweringKeys(), since changeState() may release it.
    const auto keep = shared_from_this();
    if (rt().player && world_) {
        rt().player->currentWorld = world_;
    }
    // The play screen writes into its record as the waves run: every start gets a fresh copy.
    auto record = std::make_shared<LevelRecord>(*currentLevel->levelData);
    rt().mainState->changeState(PlayState::create(std::move(record)));
    stopAnsweringKeys();
}

void LevelSelectState::openLeaderboard() {
    if (!currentLevel) {
        return;
    }
    // Handed over as the screen to return to, so this object and its choice live on while the
    // leaderboard is shown.
    const auto self = std::static_pointer_cast<LevelSelectState>(shared_from_this());
    rt().mainState->changeState(HighscoreState::create(self, currentLevel->levelData));
    stopAnsweringKeys();
}

void LevelSelectState::returnFromHighscores() {
    rt().mainState->changeState(shared_from_this());
    // openLeaderboard() stopped this screen's keys, so escape is answered again, and the back
    // button bound again, once the screen is current.
    bindBackButton();
    answerBackKey();
}

void LevelSelectState::buttonback_callback() {
    const auto keep = shared_from_this();
    // A level opened straight from the command line sets the world but not its index: the world selection must
    // still open on the world whose levels were shown.
    if (rt().player && rt().data && world_) {
        const std::vector<World>& worlds = rt().data->worlds.all();
        for (std::size_t i = 0; i < worlds.size(); ++i) {
            // Compared by address: world_ has to point into this very list, as a copy of the world
            // would not match.
            if (&worlds[i] == world_) {
                rt().player->currentWorld = world_;
                rt().player->currentWorldCount = static_cast<int>(i);
            }
        }
    }
    rt().mainState->changeState(WorldSelectState::create(this));
    stopAnsweringKeys();
}

} // namespace zm
