/*
 * Lays out the sound board in one pass, moving x and y from square to square and binding each to
 * its own selector.
 */
#include "states/SoundTestState.hpp"

#include "core/Camera.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "objects/DragArea.hpp"
#include "states/WinState.hpp"

namespace zm {

std::shared_ptr<SoundTestState> SoundTestState::create() {
    auto screen = std::make_shared<SoundTestState>();
    const double width = rt().quibG->camera->w;
    const double side = width / 5.0;
    double x = 0.0;
    double y = 0.0;
    // Dividing by the last index spreads hues from 0 to 1 inclusive; index 5 of 16 gets 5 / 15, a
    // third.
    const double lastHue = static_cast<double>(kSelectors.size() - 1);
    for (std::size_t i = 0; i < kSelectors.size(); ++i) {
        // At a width of 1000 the side is 200, so the sixth square would end at 1200 and starts a
        // new row.
        if (x + side > width) {
            x = 0.0;
            y += side;
        }
        auto square = screen->add(std::make_shared<DragArea>(x, y, side, side));
        square->sprite = findSprite("tiles", "white.png");
        square->drawType = DrawType::Stretched;
        const RGB colour = HSVtoRGB(static_cast<double>(i) / lastHue, 0.5, 1.0);
        square->setColor(colour.r, colour.g, colour.b);
        // The captured view points at static text, so it remains valid after create() returns.
        square->onStart = [selector = kSelectors[i]](double, double, int) {
            rt().pd->send(selector, {1});
            return true;
        };
        screen->squares.push_back(std::move(square));
        x += side;
    }
    return screen;
}

} // namespace zm
