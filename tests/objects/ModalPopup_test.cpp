/*
 * Shows a modal popup over a main state, presses its buttons by touching their positions, and
 * checks which callbacks ran and whether the popup is still among the substates. The popup type
 * decides the buttons: "ok" gives one, "buy" gives a cancel and a confirm. Touch calls return
 * false, which the tests take as the touch stopping at the popup.
 */
#include "objects/ModalPopup.hpp"

#include "core/WrapperState.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using test::WidgetRuntime;

struct PopupScene {
    WidgetRuntime scene; // 640 x 480
    std::shared_ptr<Group> beneath = std::make_shared<Group>();
    PopupScene() { scene.runtime.mainState = std::make_shared<WrapperState>(beneath); }

    // The callbacks hold references to the caller's counters, so both counters must stay alive for
    // as long as a button can be pressed.
    std::shared_ptr<ModalPopup> show(const std::string& type, int& confirmed, int& cancelled) {
        auto popup = std::make_shared<ModalPopup>(
            "AB ABC", [&] { ++confirmed; }, type, [&] { ++cancelled; });
        rt().mainState->displayModal(popup);
        return popup;
    }
    static void press(ModalPopup& popup, const Button& button) {
        // One pixel inside the top left corner is a hit, and lifting at the same point completes
        // the press.
        const double x = button.pos.x + 1, y = button.pos.y + 1;
        EXPECT_FALSE(popup.touchDown(x, y, 0));
        EXPECT_FALSE(popup.touchUp(x, y, 0));
    }
};

TEST(ModalPopup, AnOkPopupHasOneCentredButtonThatClosesIt) {
    PopupScene s;
    int confirmed = 0, cancelled = 0;
    const auto popup = s.show("ok", confirmed, cancelled);
    ASSERT_TRUE(popup->first);
    EXPECT_FALSE(popup->confirm);
    EXPECT_DOUBLE_EQ(popup->first->pos.x + popup->first->w / 2, 320);
    const double boxBottom = popup->box->pos.y + popup->box->h;
    EXPECT_LT(popup->first->pos.y + popup->first->h, boxBottom);
    EXPECT_GT(popup->first->pos.y, popup->body->pos.y);
    PopupScene::press(*popup, *popup->first);
    // Closing takes the popup out of the substates but leaves modalModel pointing at it, and an
    // "ok" popup runs neither callback.
    EXPECT_EQ(rt().mainState->modalModel, popup);
    EXPECT_FALSE(rt().mainState->substates->inGroup(*popup)); // hidden
    EXPECT_EQ(confirmed + cancelled, 0);
}

TEST(ModalPopup, AConfirmPopupHasCancelLeftAndConfirmRight) {
    PopupScene s;
    int confirmed = 0, cancelled = 0;
    const auto popup = s.show("buy", confirmed, cancelled);
    ASSERT_TRUE(popup->confirm);
    const double middle = popup->box->pos.x + popup->box->w / 2;
    EXPECT_LT(popup->first->pos.x + popup->first->w, middle);
    EXPECT_GT(popup->confirm->pos.x, middle);
    EXPECT_DOUBLE_EQ(popup->first->pos.y, popup->confirm->pos.y);
    PopupScene::press(*popup, *popup->confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(rt().mainState->substates->inGroup(*popup)); // confirming does not close it
    // Cancel has to come second: confirming leaves the popup open, so its other button still
    // works, while cancelling closes it.
    PopupScene::press(*popup, *popup->first);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(rt().mainState->substates->inGroup(*popup));
}

TEST(ModalPopup, NothingBeneathHearsATouch) {
    PopupScene s;
    int confirmed = 0, cancelled = 0;
    const auto popup = s.show("ok", confirmed, cancelled);
    EXPECT_FALSE(popup->touchDown(1, 1, 0));
    EXPECT_FALSE(popup->touchMoved(2, 2, 0));
    EXPECT_FALSE(popup->touchUp(2, 2, 0));
    popup->draw();
    EXPECT_GE(s.scene.queuedTiles(s.scene.tiles->defaultLayer()), 1u); // at least the dimming
}

} // namespace
} // namespace zm
