/*
 * Supplies the parts that menu screens share: backdrop, Play button, hotel picture, back button,
 * arrows, slides and key handling. Colours come from the world that menuWorld() picks.
 * addMenuBackdrop() should run before the Play button and hotel are made, since both are placed by
 * the ground band and fall back to the screen's bottom without it. A following screen can reuse
 * the back button object itself, while the hotel passes on only its size. Presses and keys reach a
 * screen through weak pointers, so a button or subscription that outlives it does nothing.
 */
#include "states/MenuScreen.hpp"

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/KeySubscriptions.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/TileSprites.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/quibSprite.hpp"
#include "models/PlayerModel.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "states/PanelArt.hpp"

#include <cstdio>
#include <string>

namespace zm {

namespace {

constexpr double kGroundShare = 365.0 / 768.0;
constexpr double kHideBelow = 10.0;

// The member pointer selects which of the world's colours is read. Without a world the tint is
// opaque white.
Tint worldTint(DataColor(World::*colour)) {
    const World* world = menuWorld();
    if (!world) {
        return Tint{255.0, 255.0, 255.0, 255.0};
    }
    const DataColor& c = world->*colour;
    return Tint{c.r, c.g, c.b, 255.0};
}

void tintWith(Rectangle& o, const Tint& t) {
    o.setColor(t.r, t.g, t.b, t.a);
}

std::shared_ptr<quibColor> opaque(const Tint& t) {
    return std::make_shared<quibColor>(t.r, t.g, t.b, 255.0);
}

const Camera& mainCamera() {
    return *rt().quibG->camera;
}

} // namespace

const World* menuWorld() {
    Runtime& runtime = rt();
    if (runtime.player && runtime.player->currentWorld) {
        return runtime.player->currentWorld;
    }
    // The size check comes first because front() on an empty list is undefined.
    if (runtime.data && runtime.data->worlds.size() > 0) {
        return &runtime.data->worlds.all().front();
    }
    return nullptr;
}

// Uses o's present width, so a later change of size leaves it off centre. With on at 0 and 1000
// wide, an o 200 wide lands at x 400.
void centerObject(Object& o, const Rectangle& on) {
    o.setPosition(on.pos.x + on.w / 2.0 - o.w / 2.0, o.pos.y);
}

void centerObject(Object& o) {
    centerObject(o, mainCamera());
}

void setBelow(Object& o, const Rectangle& old, double gap) {
    o.setPosition(o.pos.x, old.pos.y + old.h + gap);
}

BackButtonArt::BackButtonArt() : Object(0.0, 0.0, mainCamera().w, mainCamera().h) {
    svg = SvgLoader(std::string(svg_root) + svgart::interfaceArt(svgart::kButtonBack), true);
    drawType = DrawType::Svg;
    setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    // Leaves button null, so code that uses the touch button must check for it.
    if (!svg || svg->id.empty()) {
        std::printf("back button art has no touch box: the screen has no back button to press\n");
        return;
    }
    // The map is ordered by id, so with several boxes the one whose id sorts last is taken.
    const IdBox& box = svg->id.rbegin()->second;
    button = std::make_shared<CameraButton>(box.minX, box.minY, box.maxX - box.minX, box.maxY - box.minY);
    button->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    button->tint->a = 0.0;
}

double MenuScreen::groundHeight(bool plusOnePixel) {
    // A letterboxWidth of 768 gives 365, or 366 with the extra pixel.
    return rt().screen.letterboxWidth * kGroundShare + (plusOnePixel ? 1.0 : 0.0);
}

void MenuScreen::addMenuBackdrop(double g) {
    const Camera& camera = mainCamera();
    sky = add(std::make_shared<GradientObject>(0.0, 0.0, camera.w, camera.h - g, opaque(worldTint(&World::topColor)),
                                               opaque(worldTint(&World::bottomColor))));
    // The band starts exactly where the sky ends and reaches one pixel past the screen's bottom.
    // makeStandardPlayButton() takes that pixel off again.
    ground = add(std::make_shared<GradientObject>(0.0, camera.h - g, camera.w, g + 1.0, opaque({0, 0, 0, 255}),
                                                  opaque({0, 0, 0, 255})));
}

std::shared_ptr<FancyButton> MenuScreen::makeStandardPlayButton() const {
    auto button = std::make_shared<FancyButton>(0.0, 0.0, std::string("Play"));
    const double bandTop = ground ? ground->pos.y : mainCamera().h;
    // With a screen height of 768 and g of 365, the band's top is 403 and its height 366, so the
    // button is centred on 403 + 365 / 2 = 585.5.
    const double bandHeight = ground ? ground->h - 1.0 : 0.0;
    button->setPosition(mainCamera().w / 2.0 - button->w / 2.0, bandTop + bandHeight / 2.0 - button->h / 2.0);
    tintWith(*button, worldTint(&World::bottomColor));
    return button;
}

void MenuScreen::addHotel(const MenuScreen* lastState, double scale) {
    // With the default scale of 0.4 and an r_scale of 2, the sprite is drawn at 0.4 of its own
    // size.
    targetScale = scale * rt().screen.r_scale * 0.5;
    hotel = add(
        makeHotelPicture(menuWorld(), targetScale, mainCamera().w / 2.0, lastState ? lastState->hotel.get() : nullptr));
}

// from is only read during this call, for its width and height, so the earlier screen may go away
// afterwards. Without a sprite the target size is zero, and a picture that starts from another
// shrinks to nothing.
std::shared_ptr<Object> MenuScreen::makeHotelPicture(const World* world, double scale, double centreX,
                                                     const Object* from) const {
    auto picture = std::make_shared<Object>(0.0, 0.0, 0.0, 0.0);
    picture->drawType = DrawType::Stretched;
    if (world) {
        picture->sprite = findSprite("tiles", "silhouette_" + world->id + ".png");
    }
    const double targetW = picture->sprite ? picture->sprite->getWidth() * scale : 0.0;
    const double targetH = picture->sprite ? picture->sprite->getHeight() * scale : 0.0;
    picture->w = from ? from->w : targetW;
    picture->h = from ? from->h : targetH;
    const double groundLine = ground ? ground->pos.y : mainCamera().h;
    picture->setPosition(centreX - picture->w / 2.0, groundLine - picture->h);
    if (from) {
        // Size and position run in one tween so that the bottom stays on the ground line
        // throughout. With the line at 400 and the height going from 100 to 200, the top goes from
        // 300 to 200; halfway it is 250 with a height of 150. The same holds for the centre
        // across.
        rt().tweener->addTween(picture,
                               {{&picture->w, targetW},
                                {&picture->h, targetH},
                                {&picture->pos.x, centreX - targetW / 2.0},
                                {&picture->pos.y, groundLine - targetH}},
                               {.time = kSlideTime});
    }
    return picture;
}

void MenuScreen::addBackButton(const MenuScreen* lastState) {
    if (lastState && lastState->backButton) {
        // Both screens now share this one object. Its tint is left alone, so it keeps the colour
        // of the world it was made for.
        backButton = lastState->backButton;
    } else {
        backButton = std::make_shared<BackButtonArt>();
        tintWith(*backButton, worldTint(&World::bottomColor));
    }
    add(backButton);
    if (backButton->button) {
        add(backButton->button);
    }
    // Needed for a new button and a taken-over one alike: the latter still calls the earlier
    // screen until its action is replaced.
    bindBackButton();
}

void MenuScreen::bindBackButton() {
    if (backButton && backButton->button) {
        onPress(*backButton->button, [](MenuScreen& screen) { screen.buttonback_callback(); });
    }
}

ArrowPair MenuScreen::makeArrowPair() const {
    ArrowPair arrows{std::make_shared<FancyButton>(0.0, 0.0, std::string(), std::string(svgart::kButtonBack)),
                     std::make_shared<FancyButton>(0.0, 0.0, std::string(), std::string(svgart::kButtonBack))};
    if (arrows.next->svg) {
        ObjectGroup& art = *arrows.next->svg;
        // Mirrored about its own middle, so the flipped art fills the same box as the unflipped one.
        const double span = art.getMinX() + art.getMaxX();
        art.scale(-1.0, 1.0);
        art.translate(span, 0.0);
        art.storeTransform();
    }
    const Tint tint = worldTint(&World::bottomColor);
    tintWith(*arrows.previous, tint);
    tintWith(*arrows.next, tint);
    return arrows;
}

// playButtonY must be set beforehand; at its default of 0 the button would slide to the top of the
// screen.
void MenuScreen::show(FancyButton& b) {
    slide(b, playButtonY);
}

void MenuScreen::hide(FancyButton& b) {
    slide(b, mainCamera().h + kHideBelow);
}

void MenuScreen::slide(FancyButton& b, double top) {
    // Two running slides would both write b.pos.y, so a hide that follows a show must first end
    // it.
    if (b.slide) {
        rt().tweener->removeTween(b.slide);
    }
    // b must already be owned by a shared pointer.
    const auto self = std::static_pointer_cast<FancyButton>(b.shared_from_this());
    b.slide = rt().tweener->addTween(self, {{&b.pos.y, top}}, {.time = kSlideTime});
}

// Assigning replaces the button's earlier action, so a button calls one screen at a time. The
// press returns true even when the screen no longer exists.
void MenuScreen::onPress(CameraButton& b, std::function<void(MenuScreen&)> action) {
    const std::weak_ptr<MenuScreen> weak = std::static_pointer_cast<MenuScreen>(shared_from_this());
    b.onPress = [weak, action = std::move(action)](double, double, int) {
        if (const std::shared_ptr<MenuScreen> screen = weak.lock()) {
            action(*screen);
        }
        return true;
    };
}

void MenuScreen::answerBackKey() {
    // Capturing this is enough, because answerKeys() runs the handler only while it holds the
    // screen.
    answerKeys([this](int key) {
        if (key == kBackKey) {
            buttonback_callback();
        }
    });
}

void MenuScreen::answerKeys(std::function<void(int)> handler) {
    // Both subscriptions would use the same owner, so the old one is dropped first and a key is
    // not handled twice.
    stopAnsweringKeys();
    const std::weak_ptr<MenuScreen> weak = std::static_pointer_cast<MenuScreen>(shared_from_this());
    rt().keyPressSubs.pressedSubscribe(keyOwner_, [weak, handler = std::move(handler)](int key) {
        // Held for the call: the handler may replace the screen (back, escape) while it runs.
        const std::shared_ptr<MenuScreen> screen = weak.lock();
        // A screen kept as another's backdrop, or replaced this frame, must not act on keys.
        if (screen && isCurrentScreen(*screen)) {
            handler(key);
        }
    });
}

void MenuScreen::stopAnsweringKeys() {
    // keyOwner_ serves only as this screen's identity in the subscription list; its value is not
    // used.
    rt().keyPressSubs.pressedUnsubscribe(keyOwner_.get());
}

} // namespace zm
