/*
 * Loads an SVG file into a screen holding one object, then swaps that screen in. The file is read
 * before anything else changes, so a failed load returns null and leaves the camera and the
 * current screen as they were.
 */
#include "states/SvgTestState.hpp"

#include "core/Camera.hpp"
#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "core/quibGlobal.hpp"
#include "states/LevelScreens.hpp"

namespace zm {

namespace {

constexpr double kArtBox = 100.0;

} // namespace

std::shared_ptr<SvgTestState> SvgTestState::create(const std::string& path) {
    std::shared_ptr<ObjectGroup> svg = SvgLoader(path, true, "");
    if (!svg) {
        return nullptr;
    }
    const Camera& camera = *rt().quibG->camera;
    auto screen = std::make_shared<SvgTestState>();
    // No half-box offset is subtracted: with a 640 x 480 camera the object's position is (320,
    // 240) itself.
    screen->art = screen->add(std::make_shared<Object>(camera.w / 2.0, camera.h / 2.0, kArtBox, kArtBox));
    screen->art->drawType = DrawType::Svg;
    screen->art->svg = std::move(svg);
    return screen;
}

void openDroppedFile(Runtime& runtime, const std::string& path) {
    std::shared_ptr<SvgTestState> viewer = SvgTestState::create(path);
    if (!viewer) {
        return;
    }
    // A level leaves the camera scrolled and zoomed; the art belongs at the screen's centre.
    runtime.quibG->camera->resetView();
    changeScreenAbandoningLevel([&viewer] { return viewer; });
}

} // namespace zm
