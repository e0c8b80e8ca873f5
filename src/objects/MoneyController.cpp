/*
 * Keeps the money amount and builds the interface fixed over the play screen. The art is chosen by
 * world id, and named boxes inside it say where the parts go. The top bar is built first and
 * yields the slot in which the money box is then placed. setAmount renews the number shown, while
 * the pause region and the escape key lead to the same callback, which hands the screen over to
 * pauseState.
 */
#include "objects/MoneyController.hpp"

#include "core/Runtime.hpp"
#include "core/ScreenInfo.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/quibSprite.hpp"
#include "objects/CameraButton.hpp"
#include "objects/StringObject.hpp"
#include "states/PauseState.hpp"
#include "states/PlayState.hpp"

#include <cmath>
#include <string>

namespace zm {

namespace {

constexpr double kTopBarY = 20.0; // pixels, not scaled
constexpr double kMoneyTextSize = 0.4;

std::shared_ptr<Vec2> fixedToScreen() {
    return std::make_shared<Vec2>(0.0, 0.0);
}

/// An object over the whole screen that draws art, fixed to the screen; null art draws nothing.
std::shared_ptr<Object> artPanel(std::shared_ptr<ObjectGroup> art) {
    const Camera& main = *rt().quibG->camera;
    auto panel = std::make_shared<Object>(0.0, 0.0, main.w, main.h);
    panel->svg = std::move(art);
    panel->drawType = DrawType::Svg;
    panel->setScrollFactor(fixedToScreen());
    return panel;
}

std::string moneyText(double amount) {
    // Floor rather than truncation: 12.9 shows as 12 and -0.5 as -1. The fraction is lost in the
    // text only, not in money.
    return std::to_string(static_cast<long long>(std::floor(amount)));
}

} // namespace

MoneyController::MoneyController(double amt, PlayState* parent) : parent(parent), money(amt) {
    // Comes before buildTopBar, which passes callbacks to the region buttons. buildTopBar in turn
    // has to run before buildMoneyBox, which reads moneySlot_.
    callbacks.emplace("pausebutton", [this] { pausebutton_callback(); });
    buildTopBar(parent->worldId);
    buildMoneyBox(parent->worldId);
    pauseState = parent->makePauseScreen();
    setKeyInput();
}

MoneyController::~MoneyController() {
    // The subscribed function holds this, so it has to be dropped before the controller goes.
    // Without a runtime there is no key list to reach.
    if (hasRuntime()) {
        unsubscribeKeyInput();
    }
}

void MoneyController::buildTopBar(const std::string& worldId) {
    const double W = rt().quibG->camera->w;
    auto art = SvgLoaderAtScale(std::string(svg_root) + svgart::topBar(worldId), barScale());
    // The panel is added even when the art is null, so interface is set either way; topBarBottom
    // then stays 0 and no wave background, slot or button is made.
    interface = add(artPanel(art));
    if (!art) {
        return;
    }
    // Centres the bar: art reaching to 800 on a screen 1000 wide starts at x = 100. The boxes are
    // relative to the art, so x and kTopBarY are added to them below.
    const double x = (W - art->getMaxX()) / 2.0;
    interface->setPosition(x, kTopBarY);
    topBarBottom = kTopBarY + art->getMaxY();
    // A copy, because the boxes used here are erased from it: whatever is left goes to
    // svgRegionButtons, and art->id stays whole.
    std::map<std::string, IdBox> regions = art->id;
    if (const auto bar = regions.find(std::string(svgart::box::waveBg)); bar != regions.end()) {
        const IdBox& box = bar->second;
        waveBg = std::make_shared<Object>(box.minX + x, box.minY + kTopBarY, box.maxX - box.minX, box.maxY - box.minY);
        waveBg->setScrollFactor(fixedToScreen());
        waveBg->drawType = DrawType::Stretched;
        waveBg->sprite = findSprite("tiles", "white.png");
        const DataColor& c = parent->world().waveBg;
        waveBg->setColor(c.r, c.g, c.b);
        regions.erase(bar);
    }
    if (const auto slot = regions.find(std::string(svgart::box::moneyslot)); slot != regions.end()) {
        const IdBox& box = slot->second;
        moneySlot_ = IdBox{box.minX + x, box.minY + kTopBarY, box.maxX + x, box.maxY + kTopBarY};
        regions.erase(slot);
    }
    for (auto& button : svgRegionButtons(regions, x, kTopBarY, 1.0, callbacks)) {
        add(std::move(button));
    }
}

void MoneyController::buildMoneyBox(const std::string& worldId) {
    const Camera& main = *rt().quibG->camera;
    const double r = rt().screen.r_scale;
    const double bar = barScale();
    auto art = SvgLoaderAtScale(std::string(svg_root) + svgart::moneyBox(worldId), bar);
    moneyDisplaySvg = add(artPanel(art));
    double artX = 0.0;
    double artY = 0.0;
    if (art) {
        // A slot from 600 to 800 and art from 0 to 100 give artX = (1400 - 100) / 2 = 650, so the
        // art covers 650 to 750.
        if (moneySlot_) {
            // Centred in the top bar's slot, clear of the tower and the room buttons at every window shape.
            artX = (moneySlot_->minX + moneySlot_->maxX - art->getMinX() - art->getMaxX()) / 2.0;
            artY = (moneySlot_->minY + moneySlot_->maxY - art->getMinY() - art->getMaxY()) / 2.0;
        } else {
            artX = main.w - art->getMaxX();
            artY = main.h - 125.0 * bar + art->getMaxY();
        }
        moneyDisplaySvg->setPosition(artX, artY);
        if (const auto box = art->id.find(std::string(svgart::box::moneybox)); box != art->id.end()) {
            moneyboxX = box->second.maxX + artX;
            moneyboxY = box->second.minY + artY;
            moneyboxH = box->second.maxY - box->second.minY;
        }
    }
    // StringObject draws at its multiplier times r_scale * 0.5, the scale wrapText in
    // MultilineString.cpp measures with. Dividing by r cancels r_scale and leaves 0.4 * 0.5 * bar,
    // so the text grows with the bar art.
    moneyDisplay = add(std::make_shared<StringObject>(0.0, 0.0, moneyText(money), std::string(kDefaultFont),
                                                      kMoneyTextSize * bar / r));
    moneyDisplay->setColor(0.0, 0.0, 0.0);
    moneyDisplay->setScrollFactor(fixedToScreen());
    moneyDisplay->setPosition(moneyboxX - moneyDisplay->w, moneyboxY);

    const auto sprite = findSprite("tiles", "money_particle.png");
    // Half the sprite at every scale: a 1280-wide window drew it twice as large as its neighbours.
    const double d = 0.5 * bar / r;
    const double sw = sprite ? sprite->getWidth() * d : 0.0;
    const double sh = sprite ? sprite->getHeight() * d : 0.0;
    dollarSign = add(std::make_shared<Object>(0.0, 0.0, sw, sh));
    dollarSign->sprite = sprite;
    dollarSign->drawType = DrawType::Stretched;
    dollarSign->setScrollFactor(fixedToScreen());
    dollarSign->setColor(0.0, 0.0, 0.0, 100.0);
    if (art) {
        if (const auto box = art->id.find(std::string(svgart::box::dollarbox)); box != art->id.end()) {
            const double cx = (box->second.minX + box->second.maxX) / 2.0 + artX;
            const double cy = (box->second.minY + box->second.maxY) / 2.0 + artY;
            dollarSign->setPosition(cx - sw / 2.0, cy - sh / 2.0);
        }
    }
}

void MoneyController::setAmount(double amount) {
    // The text changes first because the position depends on its new width and height. With
    // moneyboxX at 700, a text 40 wide starts at 660 and one 52 wide at 648, so the right edge
    // stays put.
    moneyDisplay->setValue(moneyText(amount));
    money = amount;
    moneyDisplay->setPosition(moneyboxX - moneyDisplay->w,
                              moneyboxY + moneyboxH / 2.0 + barScale() - moneyDisplay->h / 2.0);
}

void MoneyController::setKeyInput() {
    rt().keyPressSubs.pressedSubscribe(keyOwner_, [this](int key) {
        if (key == kPauseKey) {
            pausebutton_callback();
        }
    });
}

void MoneyController::unsubscribeKeyInput() {
    rt().keyPressSubs.pressedUnsubscribe(keyOwner_.get());
}

void MoneyController::pausebutton_callback() {
    // Without a pause screen the call does nothing and escape stays subscribed.
    if (!pauseState) {
        return;
    }
    // Escape reaches here from the key list, where nothing else holds the level once it is no longer current.
    const std::shared_ptr<SceneNode> level = parent->shared_from_this();
    rt().mainState->changeState(pauseState);
    // Escape no longer reaches this controller while the pause screen is up. Nothing here
    // subscribes again, so setKeyInput has to be called when play resumes.
    unsubscribeKeyInput();
    pauseState->onLoad();
}

} // namespace zm
