// Sizes that follow the window's scale smoothly: a window 1280 wide (r_scale exactly 4) draws the menus' hotel,
// the title's place above it, the wave bar's bellhop and the money box's dollar sign as its neighbours do.

#include "core/Camera.hpp"
#include "core/GradientObject.hpp"
#include "core/quibGlobal.hpp"
#include "objects/MoneyController.hpp"
#include "objects/MultilineString.hpp"
#include "states/MenuFixture.hpp"
#include "states/TitleScreenState.hpp"
#include "states/WaveDisplay.hpp"
#include "states/WorldSelectState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zm {
namespace {

/// What a window of the width shows, divided by its scale where the size follows the scale.
struct Sizes {
    double hotelPerScale;    ///< the world selection's hotel width / r_scale
    double titleGapPerScale; ///< the title's bottom to the ground line, / r_scale
    double bellhop;          ///< the bellhop's height in pixels
    double dollar;           ///< the dollar sign's width over the bar scale, times r_scale
};

Sizes sizesAt(int width) {
    const int height = width * 3 / 4;
    test::MenuFixture menus(width, height);
    const double r = menus.scene.runtime.screen.r_scale;
    auto title = TitleScreenState::create(nullptr);
    menus.show(title);
    menus.frames(1.5);
    const double titleGap = title->ground->pos.y - (title->title->pos.y + title->title->h);
    auto worlds = WorldSelectState::create(title.get());
    menus.show(worlds);
    menus.frames(1.5);
    auto level = menus.open("1_1");
    const double bar = std::min(r, menus.scene.runtime.quibG->camera->h / 240.0);
    return {worlds->hotels.front()->w / r, titleGap / r, level->waveController->bellhop->h,
            level->moneyController->dollarSign->w / bar * r};
}

TEST(WindowWidths, NothingIsDrawnTwiceAsLargeAtTheWidthOf1280) {
    const Sizes narrower = sizesAt(1272);
    for (const int width : {1280, 1288}) {
        const Sizes at = sizesAt(width);
        const std::string where = std::to_string(width) + " wide";
        EXPECT_NEAR(at.hotelPerScale, narrower.hotelPerScale, 1e-9) << where;
        EXPECT_NEAR(at.titleGapPerScale, narrower.titleGapPerScale, 1e-9) << where;
        EXPECT_NEAR(at.bellhop, narrower.bellhop, 1e-9) << where;
        EXPECT_NEAR(at.dollar, narrower.dollar, 1e-9) << where;
    }
}

} // namespace
} // namespace zm
