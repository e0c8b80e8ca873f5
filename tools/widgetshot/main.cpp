// Draws a test scene of the widgets through the game's SDL backend and writes it as a PNG:
//   zm_widgetshot <bundle dir> <output png> [gallery]
// With "gallery", the developer's widget gallery instead.
// The scene: a labelled menu button, a block of text wrapped over two lines, a plain button, and money rising
// from three rooms as rent is paid. Needs a display (run it under xvfb-run -a) and the built tiles atlas.

#include "core/Group.hpp"
#include "core/PdLink.hpp"
#include "core/Runtime.hpp"
#include "core/SpriteLoader.hpp"
#include "core/Tweener.hpp"
#include "core/quibGlobal.hpp"
#include "engine/RecordingPd.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSpriteSheet.hpp"
#include "objects/Button.hpp"
#include "objects/FancyButton.hpp"
#include "objects/MultilineString.hpp"
#include "objects/ParticleHandler.hpp"
#include "states/WidgetGalleryState.hpp"

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace zm;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::shared_ptr<Group> buildScene(std::shared_ptr<ParticleHandler>& money) {
    const double r = rt().screen.r_scale;
    auto scene = std::make_shared<Group>();

    auto ground = scene->add(std::make_shared<Button>(0, kHeight - 40 * r, kWidth, 40 * r));
    ground->setColor(46, 28, 38);
    for (int i = 0; i < 3; ++i) {
        auto room = scene->add(std::make_shared<Button>(60 * r + i * 50 * r, kHeight - 80 * r, 40 * r, 40 * r));
        room->setColor(240, 120 + i * 40, 160);
    }

    auto play = scene->add(std::make_shared<FancyButton>(0, 30 * r, "PLAY"));
    play->setPosition(kWidth / 2.0 - play->w / 2.0, play->pos.y);
    play->setColor(255, 170, 210);

    auto text = scene->add(std::make_shared<MultilineString>(
        60 * r, 90 * r, 200 * r, "Rooms pay rent on every beat of the music. Build up and hold the tower!",
        std::string(kDefaultFont), 0.5, 1.2));
    text->setColor(255, 255, 255);
    text->center();

    money = scene->add(std::make_shared<ParticleHandler>(0, 0, "particle_data_money.lua", "money_particle.png",
                                                         ParticleOptions{.immortal = true, .preroll = std::nullopt}));
    return scene;
}

} // namespace

int main(int argc, char** argv) {
    const bool gallery = argc == 4 && std::string(argv[3]) == "gallery";
    if (argc != 3 && !gallery) {
        std::fprintf(stderr, "usage: zm_widgetshot <bundle dir> <output png> [gallery]\n");
        return 2;
    }
    Runtime runtime;
    RuntimeScope scope(runtime);
    runtime.bundleRoot = std::string(argv[1]) + "/";
    runtime.screen.r_scale = kWidth / 320.0;
    runtime.screen.letterboxWidth = kHeight * 320.0 / 480.0;
    runtime.quibG = std::make_shared<quibGlobal>(kWidth, kHeight);
    runtime.tweener = std::make_shared<Tweener>();
    runtime.pd = std::make_shared<PdLink>(std::make_unique<RecordingPd>());
    runtime.render = std::make_shared<quibRenderer>();
    std::string error;
    if (!loadSprites(runtime, &error)) {
        std::fprintf(stderr, "zm_widgetshot: %s\n", error.c_str());
        return 1;
    }
    runtime.render->setSpriteSheet(runtime.sheets.at("tiles"));
    auto backend = SdlBackend::open({"widgets", kWidth, kHeight, false, false}, &error);
    if (!backend) {
        std::fprintf(stderr, "zm_widgetshot: %s\n", error.c_str());
        return 1;
    }

    std::shared_ptr<ParticleHandler> money;
    const std::shared_ptr<Group> scene =
        gallery ? std::static_pointer_cast<Group>(WidgetGalleryState::create()) : buildScene(money);
    const double r = runtime.screen.r_scale;
    const double step = 1.0 / 60.0;
    for (int frame = 0; frame < 40; ++frame) {
        runtime.quibG->update(frame * step * 1000.0);
        runtime.tweener->update(step);
        if (money && frame % 4 == 0) { // rent from one of the rooms, as each pays on its pulse
            const int room = (frame / 4) % 3;
            money->particles()->setPosition(80 * r + room * 50 * r, kHeight - 60 * r);
            money->particles()->add(1);
        }
        scene->update();
    }
    runtime.sheets.at("tiles")->clear();
    scene->draw();

    backend->beginFrame(quibColor{92, 170, 220, 255});
    runtime.render->render(*backend);
    FrameImage image;
    const bool saved = backend->readPixels(image) && saveFrameImagePng(image, argv[2], &error);
    backend->endFrame();
    if (!saved) {
        std::fprintf(stderr, "zm_widgetshot: cannot save %s %s\n", argv[2], error.c_str());
        return 1;
    }
    return 0;
}
