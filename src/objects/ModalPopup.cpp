/*
 * Builds a message box from a text and a type, fits it to the text and draws it over a darkened
 * screen. The constructor makes the panel, the wrapped text and the buttons, then calls layOut;
 * draw repeats that call before it queues anything, so the panel's height and the button places
 * are worked out anew each time. The buttons are the group's members, while panel and text are
 * held apart and drawn by hand. Touches go through the group to the buttons, and the popup then
 * answers false whatever the group returned.
 */
#include "objects/ModalPopup.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>

namespace zm {

namespace {

constexpr double kBoxWidth = 610;
constexpr double kBoxHeight = 810;
constexpr double kMargin = 30;
constexpr Tint kBoxColour{224, 222, 215, 255};

// Pixels per layout unit: at r_scale 2 a unit is one pixel and the panel 610 wide, at r_scale 4 it
// is 1220.
double unit() {
    return 0.5 * rt().screen.r_scale;
}

std::shared_ptr<Button> popupButton(const std::string& frame, std::function<void()> action) {
    // A missing sprite still gives a button, 80 by 36, so layOut has a size to work with.
    const auto face = findSprite("tiles", frame);
    auto button = std::make_shared<Button>(0, 0, face ? face->getWidth() : 80, face ? face->getHeight() : 36, face);
    button->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    button->layer = ModalPopup::kLayer;
    button->noBubble = true;
    button->onPress = [action = std::move(action)](double, double, int) {
        action();
        return false;
    };
    return button;
}

void closeModal() {
    if (hasRuntime() && rt().mainState) {
        rt().mainState->hideModal();
    }
}

} // namespace

ModalPopup::ModalPopup(const std::string& text, std::function<void()> onConfirm, const std::string& type,
                       std::function<void()> onCancel) {
    const double u = unit();
    const Camera& screen = *rt().quibG->camera;
    const double boxW = kBoxWidth * u;
    // The height is provisional: layOut replaces it and the y before the constructor ends. The x
    // and the width stay as set here.
    box = std::make_shared<RoundedRect>((screen.w - boxW) / 2, (screen.h - kBoxHeight * u) / 2, boxW, kBoxHeight * u);
    box->setColor(kBoxColour.r, kBoxColour.g, kBoxColour.b);
    box->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    box->layer = kLayer;
    body = std::make_shared<MultilineString>(box->pos.x + kMargin * u, box->pos.y + kMargin * u, boxW - 2 * kMargin * u,
                                             text);
    body->setColor(60, 50, 40);
    body->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    body->setLayer(kLayer);
    if (type == "ok") {
        first = popupButton("button_ok.png", closeModal);
    } else {
        first = popupButton("button_cancel.png", [onCancel = std::move(onCancel)] {
            closeModal();
            if (onCancel) {
                onCancel();
            }
        });
        // Confirming does not close the popup; a callback that wants it gone has to hide it.
        // Cancel closes first and calls back afterwards.
        confirm = popupButton("button_buy.png", [onConfirm = std::move(onConfirm)] {
            if (onConfirm) {
                onConfirm();
            }
        });
    }
    add(first);
    if (confirm) {
        add(confirm);
    }
    layOut();
}

void ModalPopup::layOut() {
    const double u = unit();
    const double margin = kMargin * u;
    double textBottom = body->pos.y;
    for (const auto& line : body->lines->members) {
        if (const Object* o = line->asObject()) {
            textBottom = std::max(textBottom, o->pos.y + o->h);
        }
    }
    const double buttonH = first->h;
    // The text's span, a button and four margins. At u = 1, a span of 100 and a button 36 high
    // give 100 + 36 + 120 = 256, and buttonY then lies 256 - 30 - 36 = 190 below the panel's top.
    const double boxH = (textBottom - body->pos.y) + buttonH + 4 * margin;
    const Camera& screen = *rt().quibG->camera;
    box->h = boxH;
    box->setPosition(box->pos.x, (screen.h - boxH) / 2);
    body->setPosition(box->pos.x + margin, box->pos.y + 2 * margin);
    const double buttonY = box->pos.y + boxH - margin - buttonH;
    if (!confirm) {
        first->setPosition((screen.w - first->w) / 2, buttonY);
        return;
    }
    // Two buttons are centred in one half of the panel each: with halves of 305 and buttons 80
    // wide, they start 112.5 and 417.5 from its left edge.
    const double half = box->w / 2;
    first->setPosition(box->pos.x + (half - first->w) / 2, buttonY);
    confirm->setPosition(box->pos.x + half + (half - confirm->w) / 2, buttonY);
}

void ModalPopup::draw() {
    layOut();
    if (const auto white = findSprite("tiles", "white.png"); white && findSheet("tiles")) {
        const Camera& screen = *rt().quibG->camera;
        const Corners all{{0, 0}, {screen.w, 0}, {0, screen.h}, {screen.w, screen.h}};
        const auto tiles = findSheet("tiles");
        tiles->addCornerTile(*white, all, tiles->defaultLayer(), 0, 0, 0, 100);
    }
    box->draw();
    body->draw();
    Group::draw();
}

bool ModalPopup::touchDown(double x, double y, int id) {
    Group::touchDown(x, y, id);
    return false;
}

bool ModalPopup::touchMoved(double x, double y, int id) {
    Group::touchMoved(x, y, id);
    return false;
}

bool ModalPopup::touchUp(double x, double y, int id) {
    Group::touchUp(x, y, id);
    return false;
}

} // namespace zm
