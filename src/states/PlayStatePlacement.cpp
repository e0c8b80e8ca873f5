// Room placement by dragging from the room-type buttons.

#include "states/PlayState.hpp"

#include "core/Camera.hpp"
#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "models/PlayerModel.hpp"
#include "objects/DragArea.hpp"
#include "objects/Effects.hpp"
#include "objects/MoneyController.hpp"
#include "objects/StringObject.hpp"
#include "room_types/RoomRegistry.hpp"
#include "states/WaveDisplay.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zm {

namespace {

/// Button row, in design units: the buttons' side and their top above the bottom of the screen.
constexpr double kButtonSide = 50.0;
// With a side of 50 this leaves 10 units free under each button; both numbers are multiplied by
// barScale() before use.
constexpr double kButtonRowTop = 60.0;
/// Price labels' size multiplier.
constexpr double kPriceSize = 0.4;
/// Price label alpha while the type cannot be paid.
constexpr double kDimmedAlpha = 128.0;

// Components run red, green, blue, alpha, the order in which paint hands them to setColor.
constexpr Tint kGhostAffordable{20.0, 255.0, 80.0, 100.0};
constexpr Tint kGhostTooDear{200.0, 80.0, 80.0, 100.0};
// The same green as the affordable ghost at a lower alpha; blockAudit sets it on every move
// without looking at the price.
constexpr Tint kGhostPlaced{20.0, 255.0, 80.0, 70.0};
constexpr Tint kFingerCopy{255.0, 255.0, 255.0, 100.0};
constexpr Tint kPlacementLine{255.0, 255.0, 255.0, 205.0};
constexpr Tint kGreeble{255.0, 255.0, 255.0, 200.0};
/// Both lines' width, in design units.
constexpr double kLineWidth = 2.0;

void paint(Object& o, const Tint& c) {
    o.setColor(c.r, c.g, c.b, c.a);
}

// Each call makes a new point, so a line built from it does not follow the object. addLine
// rewrites its line's ends for that reason.
std::shared_ptr<Vec2> centreOf(const Object& o) {
    return std::make_shared<Vec2>(o.center());
}

/// The offered rooms that can be built, in room-type order. Names outside the order, or of a class the game
/// does not know, get one console line and no button.
std::vector<std::string> offeredInOrder(const std::map<std::string, bool, std::less<>>& offered) {
    std::vector<std::pair<RoomTypePosition, std::string>> placed;
    for (const auto& [name, on] : offered) {
        if (!on) {
            continue;
        }
        // Without game data no name has a position, so the list comes back empty and no buttons
        // are made.
        const auto position = rt().data ? rt().data->roomTypes.position(name) : std::nullopt;
        if (!position) {
            std::printf("room %s has no place in the room-type order: no button\n", name.c_str());
        } else if (!findRoomFactory(name)) {
            std::printf("unknown room class %s: no button\n", name.c_str());
        } else {
            placed.emplace_back(*position, name);
        }
    }
    // Pairs compare by position first and by name only where two positions are equal.
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (auto& entry : placed) {
        names.push_back(std::move(entry.second));
    }
    return names;
}

} // namespace

double PlayState::roomCost(const Room& type) {
    // The price key is the type's setting name with "cost" appended, so a setting name of "gun"
    // would look up "guncost".
    const auto cost = rt().data ? rt().data->settings.find(type.settingName + "cost") : std::nullopt;
    // A type without a price is never sold.
    return cost.value_or(std::numeric_limits<double>::infinity());
}

// Routes touches by whether newType is set: a drag then places a room, otherwise it pans the
// camera. The camera must exist, since its size is the area's size.
void PlayState::addDragArea() {
    const Camera& main = *rt().quibG->camera;
    drag = add(std::make_shared<DragArea>(0.0, 0.0, main.w, main.h));
    drag->onStart = [this](double x, double y, int id) { return dragStart(x, y, id); };
    drag->onMove = [this](double x, double y, int id) {
        if (newType) {
            blockAudit(x, y, id);
        } else {
            panModeHandler(*drag, x, y, id);
        }
        return false;
    };
    drag->onPress = [this](double, double, int) {
        // Clearing comes before the commit and leaves the ghost's position and commitParent alone,
        // because blockCommit builds from both.
        clearHelpers();
        if (newType) {
            blockCommit();
        } else {
            fingerRelease();
        }
        return true;
    };
}

void PlayState::loadRoomButtons(const std::map<std::string, bool, std::less<>>& offered) {
    const Camera& main = *rt().quibG->camera;
    const double r = barScale();
    const double side = kButtonSide * r;
    buttons = add(std::make_shared<Group>());
    const std::vector<std::string> names = offeredInOrder(offered);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Only a missing entry is written, so an unlock value the player already holds is not
        // overwritten.
        if (rt().player && !rt().player->unlocks.contains(names[i])) {
            rt().player->unlocks.set(names[i], true);
        }
        // The x given here is provisional, as the next loop replaces it; the y stays.
        auto button = buttons->add(std::make_shared<TypeButton>(
            main.w / 5.0 * static_cast<double>(i), main.h - kButtonRowTop * r, side, side, this, names[i]));
        button->setColor(Room::kButtonColor.r, Room::kButtonColor.g, Room::kButtonColor.b, Room::kButtonColor.a);
    }
    // Each button centred in its own column of equal width.
    const double column = main.w / static_cast<double>(std::max<std::size_t>(names.size(), 1));
    for (std::size_t i = 0; i < buttons->members.size(); ++i) {
        auto& button = static_cast<TypeButton&>(*buttons->members[i]);
        // With a width of 1000, four buttons and a side of 50, a column is 250 wide and the first
        // two buttons land at 100 and 350.
        const double x = std::floor(column * static_cast<double>(i + 1) - column / 2.0 - side / 2.0);
        button.setPosition(x, button.pos.y);
    }
    const auto& labelColor = world().typeButtonColor;
    const Tint color = labelColor ? Tint{labelColor->r, labelColor->g, labelColor->b, 255.0} : Tint{0, 0, 0, 255.0};
    for (const auto& member : buttons->members) {
        addPriceLabel(static_cast<TypeButton&>(*member), color);
    }
}

// Needs the button at its final x, because the label is placed from it once and not moved again
// here.
void PlayState::addPriceLabel(TypeButton& button, const Tint& color) {
    const double cost = roomCost(*button.room);
    // An unpriced type still gets its button and label; its infinite cost keeps it unaffordable
    // for any finite amount of money.
    if (!std::isfinite(cost)) {
        std::printf("room %s has no cost in the tuning table: it cannot be bought\n", button.room->rtype.c_str());
    }
    auto label = add(std::make_shared<StringObject>(0.0, 0.0, "$" + numberText(cost), std::string(kDefaultFont),
                                                    kPriceSize * barScale() / rt().screen.r_scale));
    // The label's width depends on its text, so it is centred after construction, with its bottom
    // edge on the button's top.
    label->setPosition(button.pos.x + button.w / 2.0 - label->w / 2.0, button.pos.y - label->h);
    label->setColor(color.r, color.g, color.b, color.a);
    label->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    button.priceString = std::move(label);
}

// Brings labels, buttons and the ghost in line with the current money. Having exactly the price
// counts as affordable, here and in blockCommit: 100 buys a room costing 100. The money controller
// and the buttons must exist before the call.
void PlayState::updatePriceDisplays() {
    const double money = moneyController->getAmount();
    for (const auto& member : buttons->members) {
        auto& button = static_cast<TypeButton&>(*member);
        const bool affordable = money >= roomCost(*button.room);
        if (button.priceString) {
            // Only the alpha changes; the label keeps the colour it was given in addPriceLabel.
            const Tint& c = *button.priceString->tint;
            button.priceString->setColor(c.r, c.g, c.b, affordable ? 255.0 : kDimmedAlpha);
        }
        button.afford(affordable);
    }
    if (ghostBlock && newType) {
        // This is the step that shows a price out of reach during a drag, since blockAudit paints
        // the ghost green regardless of money.
        paint(*ghostBlock, roomCost(*newType) > money ? kGhostTooDear : kGhostAffordable);
    }
}

bool PlayState::dragStart(double, double y, int id) {
    // A release that follows without any move must not build at the spot of an earlier drag, so
    // readiness is withdrawn until blockAudit grants it.
    commitReady = false;
    const double band = kInterfaceBand * barScale();
    // Remembers for each touch id whether it began in the interface band at the bottom of the
    // screen.
    nopan[id] = y > rt().quibG->camera->h - band;
    return true;
}

// Runs on each move while a type is chosen; newType must be set. The ghost shows where the room
// would go and survives between drags, while the finger copy is made anew for each drag, after
// clearHelpers dropped the last one.
void PlayState::blockAudit(double x, double y, int) {
    const Vec2 at = rt().quibG->camera->getPositionZoom(x, y);
    if (!ghostBlock) {
        ghostBlock = add(std::make_shared<Room>(0.0, 0.0, nullptr, RoomOptions{.noHealth = true}));
    }
    if (!fingerBlock) {
        fingerBlock = makeRoom(newType->rtype, 0.0, 0.0, this, RoomOptions{.noHealth = true});
        // If the room cannot be made, commitReady stays false from dragStart and the release
        // builds nothing.
        if (!fingerBlock) {
            return;
        }
        add(fingerBlock);
        paint(*fingerBlock, kFingerCopy);
    }
    // The board is asked where the finger copy stood before this move, so the first query of a drag is made at
    // the world origin.
    const auto found = findPlacement(fingerBlock->pos.x, fingerBlock->pos.y, ghostBlock->w, ghostBlock->h);
    // Without a placement the parent is cleared, which blocks the commit, while the ghost stays at
    // its last position.
    commitParent = found ? found->parent : nullptr;
    fingerBlock->setCenter(at.x, at.y);
    if (found) {
        ghostBlock->setPosition(found->x, found->y);
    }
    paint(*ghostBlock, kGhostPlaced);
    commitReady = true;
    addLine();
}

void PlayState::addLine() {
    if (!commitParent) {
        return;
    }
    if (!line) {
        line = add(std::make_shared<PlayerLine>(centreOf(*commitParent), centreOf(*ghostBlock)));
        line->w = kLineWidth;
        paint(*line, kPlacementLine);
    }
    *line->a = commitParent->center();
    *line->b = ghostBlock->center();
}

void PlayState::clearHelpers() {
    if (fingerBlock) {
        remove(fingerBlock);
        fingerBlock.reset();
    }
    if (line) {
        remove(line);
        line.reset();
    }
    if (ghostBlock) {
        // The ghost is made transparent rather than removed: blockCommit still reads its position
        // and the next drag reuses it.
        paint(*ghostBlock, Tint{0.0, 0.0, 0.0, 0.0});
    }
}

void PlayState::blockCommit() {
    // The parent may have died since the last move, so it is tested again here. Leaving early
    // keeps newType set and does not start the waves.
    if (!commitReady || !commitParent || !commitParent->alive) {
        return;
    }
    paint(*ghostBlock, Tint{0.0, 0.0, 0.0, 0.0});
    const double cost = roomCost(*newType);
    const double money = moneyController->getAmount();
    if (money >= cost) {
        // Money is taken only once the room exists, so a failed makeRoom costs nothing. With 150
        // in hand and a cost of 100, 50 remain.
        if (auto room = makeRoom(newType->rtype, ghostBlock->pos.x, ghostBlock->pos.y, this)) {
            moneyController->setAmount(money - cost);
            room->typecount = newType->typecount;
            buildRoom(room, commitParent);
            greeble(*room, *commitParent);
            reportPlacement();
        }
    }
    // Reached even when the room was too dear or could not be made: the choice is dropped and the
    // first such release starts the waves.
    newType.reset();
    if (!waveController->started) {
        waveController->startWaves();
    }
    fixCameraPosition();
}

void PlayState::reportPlacement() {
    // The height is in whole design units: a span of 625 at an r_scale of 2 gives 312.5, reported
    // as 312. Without limits it is 0.
    const double height = limits ? std::floor((limits->maxY - limits->minY) / rt().screen.r_scale) : 0.0;
    if (rt().player) {
        rt().player->achievements.addRoom();
        rt().player->achievements.newHeight(height);
    }
    if (onRoomPlaced) {
        onRoomPlaced();
    }
    if (onTowerHeight) {
        onTowerHeight(height);
    }
}

// Draws the link between the new room and its parent at their centres of this moment, and leaves
// the room holding a reference to the line.
void PlayState::greeble(Room& room, const Room& parent) {
    auto link = addRecycle(std::make_shared<PlayerLine>(centreOf(room), centreOf(parent)));
    link->w = kLineWidth;
    paint(*link, kGreeble);
    link->fadeNoKill();
    room.greeble = std::move(link);
}

} // namespace zm
