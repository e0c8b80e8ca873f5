/*
 * Lays out one page of sample widgets on a three-column grid and wires the buttons to print their
 * names when pressed. create makes the object and then runs build, which reads the camera and the
 * screen scale once, so positions are fixed from that moment. The popup alone is not built with
 * the page: its button makes it on demand.
 */
#include "states/WidgetGalleryState.hpp"

#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/WrapperState.hpp"
#include "core/quibGlobal.hpp"
#include "objects/CenteredButton.hpp"
#include "objects/HorizontalSlider.hpp"
#include "objects/ModalPopup.hpp"
#include "objects/Pipe.hpp"
#include "objects/RoundedButton.hpp"
#include "objects/StringObject.hpp"
#include "objects/TextButton.hpp"

#include <cstdio>
#include <string>

namespace zm {

namespace {

TouchHandler report(std::string name) {
    // The handler owns its copy of the name, so it outlives the string passed in. The flush makes
    // the line appear at once even when the output is piped and buffered.
    return [name = std::move(name)](double, double, int) {
        std::printf("pressed %s\n", name.c_str());
        std::fflush(stdout);
        return true;
    };
}

} // namespace

std::shared_ptr<WidgetGalleryState> WidgetGalleryState::create() {
    auto gallery = std::make_shared<WidgetGalleryState>();
    gallery->build();
    return gallery;
}

void WidgetGalleryState::build() {
    const Camera& screen = *rt().quibG->camera;
    const double u = 0.5 * rt().screen.r_scale; // design units of the 640-wide art
    const double W = screen.w, H = screen.h;

    auto backdrop = add(std::make_shared<Object>(0, 0, W, H));
    backdrop->sprite = findSprite("tiles", "white.png");
    backdrop->drawType = DrawType::Stretched;
    backdrop->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    backdrop->setColor(52, 60, 84);
    add(std::make_shared<BottomBar>());

    auto title = add(std::make_shared<StringObject>(20 * u, 16 * u, "widgets"));
    title->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));

    const double rowH = 70 * u;
    const double colW = W / 3;
    // Gives the cell's top-left corner, inset by 20 units. With W = 640 and u = 1, column 1 and
    // row 1 give about (233, 190). Widgets are colW - 40 * u wide, which leaves the same margin on
    // the right.
    const auto cell = [&](int col, double row) { return Vec2(col * colW + 20 * u, 90 * u + row * (rowH + 30 * u)); };

    const Vec2 a = cell(0, 0);
    auto rounded = add(std::make_shared<RoundedButton>(a.x, a.y, colW - 40 * u, rowH, "rounded"));
    rounded->setColor(250, 214, 150);
    rounded->onPress = report("rounded");
    const Vec2 b = cell(1, 0);
    auto onScreen = add(std::make_shared<RoundedCameraButton>(b.x, b.y, colW - 40 * u, rowH, "camera"));
    onScreen->setColor(170, 220, 250);
    onScreen->setScrollFactor(std::make_shared<Vec2>(0.0, 0.0));
    onScreen->onPress = report("camera");
    const Vec2 c = cell(2, 0);
    auto panel = add(std::make_shared<RoundedRect>(c.x, c.y, colW - 40 * u, rowH));
    panel->setColor(224, 222, 215);

    const Vec2 d = cell(0, 1);
    auto text = add(std::make_shared<TextButton>(d.x, d.y, colW - 40 * u, rowH, "text", 200, 80, 90));
    text->onPress = report("text");
    const Vec2 e = cell(1, 1);
    // This widget takes its middle, not its corner, so half the cell's width and height are added:
    // (233, 190) becomes about (320, 225) in the same example.
    auto centred = add(std::make_shared<CenteredButton>(e.x + (colW - 40 * u) / 2, e.y + rowH / 2, rowH, rowH));
    centred->sprite = findSprite("tiles", "circle.png");
    centred->setColor(120, 220, 140);
    centred->onPress = report("centred");
    const Vec2 f = cell(2, 1);
    auto open = add(std::make_shared<TextButton>(f.x, f.y, colW - 40 * u, rowH, "popup", 90, 120, 200));
    // The plain this pointer suffices while the gallery holds the button, and a shared pointer
    // here would form an ownership cycle. Each press replaces the stored popup with a new one.
    open->onPress = [this](double, double, int) {
        popup = std::make_shared<ModalPopup>(
            "a message box over everything", [] { std::printf("pressed confirm\n"); }, "buy",
            [] { std::printf("pressed cancel\n"); });
        rt().mainState->displayModal(popup);
        return false;
    };

    const Vec2 g = cell(0, 2);
    slider = add(std::make_shared<HorizontalSlider>(0, g.y, W, rowH));
    // The 12 must match the loop below. Each item takes 90 units, 1080 in all, which is wider than
    // a 640-unit screen and so leaves something to slide.
    slider->viewingRect = Rectangle(0, g.y, 12 * (rowH + 20 * u), rowH);
    for (int i = 0; i < 12; ++i) {
        // The 10-unit offset puts half of each 20-unit gap on either side of an item. The green
        // value cycles through 170, 190 and 210, so neighbours differ.
        auto item = std::make_shared<TextButton>(i * (rowH + 20 * u) + 10 * u, g.y, rowH, rowH, std::to_string(i + 1),
                                                 240, 170 + (i % 3) * 20, 80);
        item->onPress = report("slider " + std::to_string(i + 1));
        slider->addObject(item);
    }

    const Vec2 h = cell(0, 3);
    // The two ends sit 30 units apart in height and one column apart in width, so the pipe has to
    // join unequal levels. Both must exist before the pipe that takes them.
    auto left = add(std::make_shared<Shooter>(h.x, h.y + 20 * u, 40 * u, 40 * u));
    auto right = add(std::make_shared<Shooter>(h.x + colW, h.y - 10 * u, 40 * u, 40 * u));
    add(std::make_shared<Pipe>(left, right));
}

} // namespace zm
