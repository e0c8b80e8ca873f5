/*
 * Lets the player choose which room classes a level offers, then starts that level. create builds
 * the screen in a fixed order: sky, drag area, rows of room buttons, ground, play button, back
 * button. Pressing an unlocked room button switches its class in levelData->rooms and tints the
 * button again; play passes the same record to PlayState. roomButtons and roomClasses share one
 * index, while descriptions goes by row. The play button may be borrowed from the menu behind, so
 * play and buttonback_callback both give it back before they change state.
 */
#include "states/DraftState.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/Tweener.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "data/SvgArtNames.hpp"
#include "models/PlayerModel.hpp"
#include "objects/DragArea.hpp"
#include "objects/Effects.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "objects/StringObject.hpp"
#include "room_types/Room.hpp"
#include "states/PlayState.hpp"

#include <algorithm>

namespace zm {

namespace {

// Height of the ground band as a share of the letterbox width: a width of 1024 gives 365.
constexpr double kGroundShare = 365.0 / 1024.0;
constexpr double kTitleSize = 0.7;
constexpr double kDescriptionSize = 0.5;
// From here to kBottomMargin the values are design units, multiplied by r_scale where they are
// used: with r_scale 2 a button is 80 pixels wide.
constexpr double kDescriptionInset = 15.0;
constexpr double kDescriptionNarrower = 60.0;
constexpr double kButtonSide = 40.0;
constexpr double kButtonLeft = 46.0;
constexpr double kButtonStep = 47.0;
constexpr double kTabletShift = 31.5;
constexpr double kButtonTop = 46.0;
constexpr double kBottomMargin = 60.0;
constexpr Tint kUnchosen{20.0, 20.0, 20.0, 100.0};

Camera& mainCamera() {
    return *rt().quibG->camera;
}

// A scroll factor of zero keeps a part in place while the camera scrolls over the rows. Each call
// makes a new vector, so changing one part's factor leaves the others alone.
std::shared_ptr<Vec2> fixedOnScreen() {
    return std::make_shared<Vec2>(0.0, 0.0);
}

std::shared_ptr<quibColor> colourOf(const DataColor& c, double alpha = 255.0) {
    return std::make_shared<quibColor>(c.r, c.g, c.b, alpha);
}

// The size is read before art is moved into the object. Null art gives an object of zero size.
std::shared_ptr<Object> svgObject(std::shared_ptr<ObjectGroup> art, double x, double y) {
    auto o = std::make_shared<Object>(x, y, art ? art->getMaxX() : 0.0, art ? art->getMaxY() : 0.0);
    o->drawType = DrawType::Svg;
    o->svg = std::move(art);
    return o;
}

} // namespace

DraftState::DraftState(std::shared_ptr<SceneNode> back, std::shared_ptr<LevelRecord> level)
    : backState(std::move(back)), levelData(std::move(level)) {}

// build is kept out of the constructor, so it runs on a complete object that a shared_ptr already
// owns.
std::shared_ptr<DraftState> DraftState::create(std::shared_ptr<SceneNode> backState,
                                               std::shared_ptr<LevelRecord> levelData) {
    std::shared_ptr<DraftState> screen(new DraftState(std::move(backState), std::move(levelData)));
    screen->build();
    return screen;
}

void DraftState::build() {
    Runtime& runtime = rt();
    // The level's own world is preferred and the menu's is the fallback. Later steps still test
    // world_ before they use its colours.
    world_ = levelData && runtime.data ? runtime.data->worlds.worldOfLevel(levelData->baseName) : nullptr;
    if (!world_) {
        world_ = menuWorld();
    }
    const Camera& camera = mainCamera();
    const double g = runtime.screen.letterboxWidth * kGroundShare;
    if (world_) {
        auto sky = add(std::make_shared<GradientObject>(0.0, 0.0, camera.w, camera.h - g, colourOf(world_->topColor),
                                                        colourOf(world_->bottomColor)));
        sky->setScrollFactor(fixedOnScreen());
    }
    addScroller(g);
    addRows();
    addFixedParts(g);
    addPlayButton();
    addBackButton(nullptr);
}

void DraftState::addScroller(double g) {
    const Camera& camera = mainCamera();
    scroller = add(std::make_shared<DragArea>(0.0, 0.0, camera.w, camera.h));
    scroller->setScrollFactor(fixedOnScreen());
    scroller->onMove = [this](double, double y, int id) {
        Camera& main = mainCamera();
        // A tween left from an earlier zoomTo would pull against the drag, so it is stopped first.
        main.cancelTween();
        // Measured from the last position of the same pointer: moving from y 300 to 280 adds 20 to
        // the scroll, and the rows move up by 20.
        main.scroll.y -= y - scroller->lastPos[id].y;
        return true;
    };
    // Dragging has no limits of its own; this handler brings the view back when it has gone past
    // an end. With lowest at 1500 and a view 1000 high, a scroll of 700 returns to 500. maxHeight
    // is read when the handler runs, because addRows sets it only after this handler is made.
    scroller->onPress = [this, g](double, double, int) {
        Camera& main = mainCamera();
        // The ground band covers the bottom g pixels of the screen, so g is added to let the last
        // row scroll clear of it.
        const double lowest = maxHeight + kBottomMargin * rt().screen.r_scale + g;
        if (main.scroll.y < 0.0) {
            main.zoomTo(main.scroll.x, 0.0, main.scale);
        } else if (main.scroll.y + main.h > lowest) {
            main.zoomTo(main.scroll.x, lowest - main.h, main.scale);
        }
        return true;
    };
}

void DraftState::addRows() {
    Runtime& runtime = rt();
    const double r = runtime.screen.r_scale;
    const std::string& ipad = runtime.screen.ipad;
    const std::shared_ptr<ObjectGroup> selector = SvgLoader(std::string(svg_root) + svgart::draftSelector(ipad), true);
    // Without the art or the game data no rows are made, but the rest of the screen is still
    // built.
    if (!selector || !runtime.data) {
        return;
    }
    // The art sets the layout: its height is the row height, and its named boxes tell where the
    // title and the description begin. All rows share this one art object.
    rowHeight_ = selector->getMaxY();
    // An id that the art lacks gives a default box instead of an error.
    const auto box = [&](std::string_view id) {
        const auto it = selector->id.find(std::string(id));
        return it == selector->id.end() ? IdBox{} : it->second;
    };
    const double titleTop = box(svgart::box::title).minY;
    bodyTop_ = box(svgart::box::body).minY;
    const double shift = ipad.empty() ? 0.0 : kTabletShift;
    descriptionGroup = std::make_shared<Group>();
    const auto& families = runtime.data->roomTypes.families();
    for (std::size_t row = 0; row < families.size(); ++row) {
        const double top = rowHeight_ * static_cast<double>(row);
        add(svgObject(selector, 0.0, top));
        auto title =
            add(std::make_shared<StringObject>(0.0, 0.0, families[row].title, std::string(kDefaultFont), kTitleSize));
        title->setColor(0.0, 0.0, 0.0);
        title->setPosition(mainCamera().w / 2.0 - title->w / 2.0, top + titleTop);
        for (std::size_t j = 0; j < families[row].levels.size(); ++j) {
            // With no tablet shift and r at 1, the buttons start at x 46, 93, 140 and so on, 7
            // apart.
            const double x = (kButtonLeft + kButtonStep * static_cast<double>(j) + shift) * r;
            const std::string& className = families[row].levels[j];
            auto button = add(std::make_shared<TypeButton>(x, top + kButtonTop * r, kButtonSide * r, kButtonSide * r,
                                                           this, className));
            button->setScrollFactor(std::make_shared<Vec2>(1.0, 1.0));
            // A class counts as locked when there is no player or the unlocks have no entry for
            // it.
            const bool unlocked = runtime.player && runtime.player->unlocks.get(className).value_or(false);
            if (unlocked) {
                // index is taken before the button is pushed, so it is the place the button is
                // about to get in roomButtons.
                button->onStart = [this, row, index = roomButtons.size()](double, double, int) {
                    pressRoom(index, row);
                    return false;
                };
            } else {
                button->onStart = [](double, double, int) { return false; };
                button->overlay->setColor(0.0, 0.0, 0.0, TypeButton::kUnaffordableAlpha);
            }
            // The choice is made in onStart, so no press handler is left to act as well.
            button->onPress = nullptr;
            roomButtons.push_back(std::move(button));
            // Both lists must grow together, and before tintRoom reads them at the new index.
            roomClasses.push_back(className);
            tintRoom(roomButtons.size() - 1);
        }
        // One empty slot for each row, which pressRoom fills on the row's first press.
        descriptions.push_back(nullptr);
        maxHeight = top + rowHeight_;
    }
    // Added after the rows, so the descriptions come later in the screen's order than the art they
    // are written on.
    add(descriptionGroup);
}

void DraftState::addFixedParts(double g) {
    const Camera& camera = mainCamera();
    if (world_) {
        const DataColor fade = world_->draftGradient.value_or(DataColor{});
        // Runs from clear at mid-screen to the world's colour at camera.h - g, where the ground
        // begins, so the rows fade out as they near it.
        auto lower = add(std::make_shared<GradientObject>(0.0, camera.h / 2.0, camera.w, camera.h / 2.0 - g,
                                                          colourOf(DataColor{}, 0.0), colourOf(fade)));
        lower->setScrollFactor(fixedOnScreen());
    }
    auto ground = add(
        std::make_shared<GradientObject>(0.0, camera.h - g, camera.w, g, colourOf(DataColor{}), colourOf(DataColor{})));
    ground->setScrollFactor(fixedOnScreen());
    if (!world_) {
        return;
    }
    const std::string name = svgart::draftBottom(world_->id, rt().screen.ipad);
    if (auto art = SvgLoader(std::string(svg_root) + name, true, std::nullopt, true)) {
        // place puts the art's bottom edge on the screen's: art 300 high on a screen 1000 high
        // rests at 700. It starts g lower and slides up in one second.
        const double place = camera.h - art->getMaxY();
        auto bottom = add(svgObject(std::move(art), 0.0, place + g));
        bottom->setScrollFactor(fixedOnScreen());
        rt().tweener->addTween(bottom, {{&bottom->pos.y, place}}, {.time = 1.0});
    }
}

void DraftState::addPlayButton() {
    auto* menu = dynamic_cast<MenuScreen*>(backState.get());
    if (menu && menu->playButton) {
        borrowedPlay_ = menu->playButton;
        // The handler and scroll factor are saved before this screen overwrites them, so that
        // giveBackPlayButton can restore both.
        borrowedPress_ = borrowedPlay_->onPress;
        borrowedScroll_ = borrowedPlay_->scrollFactor;
        // The rows scroll under it; it stays on the ground band.
        borrowedPlay_->setScrollFactor(fixedOnScreen());
        playButton = borrowedPlay_;
    } else {
        const Camera& camera = mainCamera();
        const double g = rt().screen.letterboxWidth * kGroundShare;
        playButton = std::make_shared<FancyButton>(0.0, 0.0, std::string("Play"));
        // Centred across the screen and in the ground band, whose middle is at camera.h - g / 2.
        playButton->setPosition(camera.w / 2.0 - playButton->w / 2.0, camera.h - g / 2.0 - playButton->h / 2.0);
        if (world_) {
            playButton->setColor(world_->bottomColor.r, world_->bottomColor.g, world_->bottomColor.b);
        }
    }
    add(playButton);
    // The cast relies on the handler being run with this DraftState as its screen.
    onPress(*playButton, [](MenuScreen& screen) { static_cast<DraftState&>(screen).play(); });
}

bool DraftState::chosen(const std::string& className) const {
    return levelData && levelData->offers(className);
}

int DraftState::chosenCount() const {
    if (!levelData) {
        return 0;
    }
    // Classes switched off stay in rooms with the value false, so the values are counted and not
    // the entries.
    return static_cast<int>(std::count_if(levelData->rooms.begin(), levelData->rooms.end(),
                                          [](const auto& entry) { return entry.second; }));
}

// Without a world there is no colour to mark a choice, and chosen rooms look like unchosen ones.
void DraftState::tintRoom(std::size_t index) {
    TypeButton& button = *roomButtons[index];
    if (chosen(roomClasses[index]) && world_) {
        button.setColor(world_->bottomColor.r, world_->bottomColor.g, world_->bottomColor.b, 255.0);
    } else {
        button.setColor(kUnchosen.r, kUnchosen.g, kUnchosen.b, kUnchosen.a);
    }
}

void DraftState::pressRoom(std::size_t index, std::size_t row) {
    Runtime& runtime = rt();
    const double r = runtime.screen.r_scale;
    const TypeButton& button = *roomButtons[index];
    const std::string& className = roomClasses[index];
    // The description appears on every press of an unlocked button, even when the choice is then
    // refused.
    if (runtime.data && row < descriptions.size()) {
        // Each row shows one description at a time; the old one leaves the group first, or the
        // texts would lie on top of each other.
        if (descriptions[row]) {
            descriptionGroup->remove(descriptions[row]);
        }
        const std::string text(runtime.data->roomTypes.description(className).value_or(""));
        const double top = rowHeight_ * static_cast<double>(row) + bodyTop_;
        auto line =
            std::make_shared<MultilineString>(kDescriptionInset * r, top, mainCamera().w - kDescriptionNarrower * r,
                                              text, std::string(kDefaultFont), kDescriptionSize);
        line->setColor(0.0, 0.0, 0.0);
        line->center();
        descriptions[row] = descriptionGroup->add(std::move(line));
    }
    if (!levelData) {
        return;
    }
    // Switching off is tested before the limit, so a full selection can still be changed. With
    // kMaxRooms classes on, pressing one of them frees a place, while pressing another only shows
    // the pop text and leaves its tint.
    if (chosen(className)) {
        levelData->rooms[className] = false;
    } else if (chosenCount() < kMaxRooms) {
        levelData->rooms[className] = true;
    } else {
        const Vec2 centre = button.center();
        runtime.mainState->particles->add(std::make_shared<TextPop>(centre.x, centre.y, "Max 5"));
        return;
    }
    tintRoom(index);
}

// Must run before the screen is left, or the menu's button would keep this screen's handler and
// fixed scroll factor. A button made by this screen needs no restoring.
void DraftState::giveBackPlayButton() {
    if (borrowedPlay_) {
        borrowedPlay_->onPress = borrowedPress_;
        borrowedPlay_->setScrollFactor(borrowedScroll_);
    }
}

void DraftState::play() {
    if (!levelData) {
        return;
    }
    Runtime& runtime = rt();
    if (runtime.player) {
        // Reached only when there is a level to play, so opening the screen and going back does
        // not count.
        runtime.player->achievements.useDraft();
    }
    giveBackPlayButton();
    runtime.mainState->changeState(PlayState::create(levelData));
}

void DraftState::buttonback_callback() {
    if (!backState) {
        return;
    }
    giveBackPlayButton();
    Camera& camera = mainCamera();
    // The rows scrolled the main camera that other screens share, so its view is reset before the
    // earlier screen returns.
    camera.resetView();
    rt().mainState->changeState(backState);
}

} // namespace zm
