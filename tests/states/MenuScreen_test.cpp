/*
 * Tests the layout and the buttons that menu screens share, through a small subclass that
 * assembles backdrop, Play button, hotel and back button and counts its back calls. A screen may
 * be created from a predecessor, whose hotel size and back button it then takes over. Slides and
 * size changes only advance while the screen is shown and frames are run, so the tests show a
 * screen first and then compare positions during and after the movement.
 */
#include "states/MenuScreen.hpp"

#include "core/GradientObject.hpp"
#include "data/GameData.hpp"
#include "objects/CameraButton.hpp"
#include "objects/FancyButton.hpp"
#include "states/MenuFixture.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

/// A menu screen that only uses the shared layout and counts its backs.
class ProbeMenu : public MenuScreen {
public:
    // The order matters: playButtonY is read from the Play button, so the button has to exist
    // first. The extra 5 keeps the resting height of a slide distinct from the height at which the
    // button was built.
    static std::shared_ptr<ProbeMenu> create(const MenuScreen* lastState = nullptr) {
        auto screen = std::make_shared<ProbeMenu>();
        screen->addMenuBackdrop(groundHeight(false));
        screen->playButton = screen->add(screen->makeStandardPlayButton());
        screen->playButtonY = screen->playButton->pos.y + 5.0;
        screen->addHotel(lastState);
        screen->addBackButton(lastState);
        screen->answerBackKey();
        return screen;
    }
    void buttonback_callback() override { ++backs; }
    using MenuScreen::addHotel;
    using MenuScreen::makeArrowPair;
    // Counts touches and escape alike, since both end in buttonback_callback.
    int backs = 0;
};

class MenuLayout : public ::testing::Test {
protected:
    test::MenuFixture menus;
    // The first world of the data, whose colours the screens of a new fixture are expected to
    // take.
    const World& pink() const { return menus.scene.runtime.data->worlds.all().front(); }
};

TEST_F(MenuLayout, BackdropPlayButtonAndHotelFollowTheWorldAndTheGroundLine) {
    auto screen = ProbeMenu::create();
    const Runtime& rt = menus.scene.runtime;
    // The ground band is 365/768 of the letterbox width: a letterbox 768 wide gives a band of 365
    // pixels.
    const double g = rt.screen.letterboxWidth * 365.0 / 768.0;
    EXPECT_DOUBLE_EQ(screen->ground->pos.y, 600.0 - g);
    // From 600 - g the ground runs to 601, one pixel past the window's lower edge.
    EXPECT_DOUBLE_EQ(screen->ground->h, g + 1.0);
    EXPECT_DOUBLE_EQ(screen->sky->h, 600.0 - g);
    EXPECT_EQ(screen->sky->c1->r, pink().topColor.r);
    EXPECT_EQ(screen->sky->c2->g, pink().bottomColor.g);

    const FancyButton& play = *screen->playButton;
    EXPECT_DOUBLE_EQ(play.pos.x, 400.0 - play.w / 2.0);
    EXPECT_DOUBLE_EQ(play.pos.y + play.h / 2.0, 600.0 - g + g / 2.0) << "centred on the ground band";
    EXPECT_EQ(play.tint->b, pink().bottomColor.b);

    const Object& hotel = *screen->hotel;
    EXPECT_DOUBLE_EQ(screen->targetScale, 0.4 * rt.screen.r_scale * 0.5);
    EXPECT_DOUBLE_EQ(hotel.w, test::MenuFixture::kSilhouetteW * screen->targetScale);
    EXPECT_DOUBLE_EQ(hotel.pos.y + hotel.h, screen->ground->pos.y) << "stands on the ground line";
    EXPECT_DOUBLE_EQ(hotel.pos.x + hotel.w / 2.0, 400.0);
}

TEST_F(MenuLayout, AHotelTakenOverChangesSizeSmoothlyToItsOwn) {
    auto before = ProbeMenu::create();
    // 300 x 500 is no scaling of the 100 x 200 silhouette, so this size can only come from the
    // predecessor.
    before->hotel->w = 300.0;
    before->hotel->h = 500.0;
    auto after = ProbeMenu::create(before.get());
    const double targetW = test::MenuFixture::kSilhouetteW * after->targetScale;
    EXPECT_EQ(after->hotel->w, 300.0) << "starts at the previous picture's size";
    menus.show(after);
    // After 0.5 s the width is still between the two sizes; after 1.1 s in all it has to be
    // exactly the target.
    menus.frames(0.5);
    EXPECT_GT(after->hotel->w, targetW);
    EXPECT_LT(after->hotel->w, 300.0);
    menus.frames(0.6);
    EXPECT_DOUBLE_EQ(after->hotel->w, targetW);
    // The height changes along with the width, so y has to follow for the hotel's foot to stay on
    // the ground line.
    EXPECT_DOUBLE_EQ(after->hotel->pos.y + after->hotel->h, after->ground->pos.y);
}

TEST_F(MenuLayout, ASlideStartedLastWins) {
    auto screen = ProbeMenu::create();
    menus.show(screen);
    auto arrows = screen->makeArrowPair();
    FancyButton& b = *screen->add(arrows.previous);
    // Starts at the lower edge of the 600 pixel window, so the button has to travel up to
    // playButtonY.
    b.setPosition(0.0, 600.0);
    screen->show(b);
    menus.frames(0.3);
    // The second show comes 0.3 s into the first. Both lead to the same height, so the button must
    // still come to rest exactly there.
    screen->show(b);
    menus.frames(1.1);
    EXPECT_DOUBLE_EQ(b.pos.y, screen->playButtonY);
    screen->show(b);
    menus.frames(0.2);
    // The hide starts after 0.2 s of a show. If both slides kept running, they would write the
    // same y with different goals. Hidden means 10 pixels below the window: 600 + 10 = 610.
    screen->hide(b);
    menus.frames(1.1);
    EXPECT_DOUBLE_EQ(b.pos.y, 610.0) << "the hide replaced the unfinished show";
}

TEST_F(MenuLayout, TheNextArrowIsThePreviousArtMirroredInPlace) {
    auto screen = ProbeMenu::create();
    const ArrowPair arrows = screen->makeArrowPair();
    ASSERT_TRUE(arrows.previous->svg && arrows.next->svg);
    // The mirror axis is the middle of the art. Mirrored about x = 0, art from 2 to 10 would end
    // up from -10 to -2 and the arrow would jump sideways.
    EXPECT_NEAR(arrows.next->svg->getMinX(), arrows.previous->svg->getMinX(), 1e-9);
    EXPECT_NEAR(arrows.next->svg->getMaxX(), arrows.previous->svg->getMaxX(), 1e-9);
    EXPECT_EQ(arrows.next->w, arrows.previous->w);
}

TEST_F(MenuLayout, TheBackButtonAnswersPressesInsideItsBoxAndEscapeWhileShown) {
    auto screen = ProbeMenu::create();
    menus.show(screen);
    ASSERT_TRUE(screen->backButton->button);
    const CameraButton& touch = *screen->backButton->button;
    // The touch area is the last entry of the art's id boxes in key order, not the extent of the
    // whole drawing.
    const IdBox& box = screen->backButton->svg->id.rbegin()->second;
    EXPECT_EQ(touch.pos.x, box.minX);
    EXPECT_EQ(touch.w, box.maxX - box.minX);

    // Down inside the box, up 5 pixels beyond its right edge: the release point decides too.
    menus.press(touch.pos.x + 1.0, touch.pos.y + 1.0, touch.pos.x + touch.w + 5.0, touch.pos.y + 1.0);
    EXPECT_EQ(screen->backs, 0) << "released outside the box";
    menus.press(touch);
    EXPECT_EQ(screen->backs, 1);
    menus.escape();
    EXPECT_EQ(screen->backs, 2);

    // The test still holds the old screen, so an unchanged count means that it stopped listening,
    // not that it was destroyed.
    menus.show(std::make_shared<Group>());
    menus.escape();
    EXPECT_EQ(screen->backs, 2) << "a screen that is not shown answers no key";
}

TEST_F(MenuLayout, ABackButtonTakenOverCallsItsNewScreen) {
    auto before = ProbeMenu::create();
    auto after = ProbeMenu::create(before.get());
    // Both screens point to one button object, so creating the second has to redirect the button's
    // callback from the first screen to itself.
    EXPECT_EQ(after->backButton, before->backButton) << "the art itself, colour included";
    menus.show(after);
    menus.press(*after->backButton->button);
    EXPECT_EQ(after->backs, 1);
    EXPECT_EQ(before->backs, 0);
}

} // namespace
} // namespace zm
