/*
 * Draws through a real SDL window and checks the pixels that come back. Sprite sheets and a quad
 * group are queued, the renderer passes them to the backend between beginFrame and endFrame, and
 * readPixels fetches the frame before it is shown. The drawing test runs with SDL's default
 * renderer and with the software one, whose blending takes another path to the same picture. The
 * last test lets runHost drive a small game and inspects the screenshot it writes. Tests skip
 * themselves when no video device opens.
 */
#include "engine/SdlBackend.hpp"

#include "engine/EngineCallbacks.hpp"
#include "engine/Host.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/quibGraphics.hpp"

#include "DrawTestHelpers.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace zm {
namespace {

using test::makeSprite;

/// Opens a real window with the given render driver ("" for SDL's choice). Without a display it tries SDL's
/// offscreen video driver; null only when no video device can be opened at all.
std::unique_ptr<SdlBackend> openWindow(const std::string& driver, std::string* error) {
    // The hint has to be set before the window is opened, because the renderer is chosen then.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.c_str());
    WindowOptions options;
    options.width = 200;
    options.height = 150;
    options.resizable = false;
    auto backend = SdlBackend::open(options, error);
    if (backend == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        backend = SdlBackend::open(options, error);
        // The variable is set for the second attempt alone, so the next window tries the real
        // display first again.
        unsetenv("SDL_VIDEODRIVER");
    }
    return backend;
}

/// A 32 x 16 texture: opaque white on the left half, half-transparent white (premultiplied) on the right.
TextureImage testTexture() {
    TextureImage image;
    image.width = 32;
    image.height = 16;
    image.pixels.resize(32 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Premultiplied means the colour is already scaled by alpha: half-transparent white is
            // 0x80 in all four channels, where straight alpha would have 0x80FFFFFF.
            image.pixels[static_cast<std::size_t>(y * 32 + x)] = x < 16 ? 0xFFFFFFFFu : 0x80808080u;
        }
    }
    return image;
}

Corners box(double x0, double y0, double x1, double y1) {
    // The corners go row by row, top left, top right, bottom left, bottom right, and not around
    // the outline.
    return {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
}

class RealWindow : public testing::TestWithParam<const char*> {};

TEST_P(RealWindow, DrawsSheetsLayersAndPremultipliedTilesAsQueued) {
    std::string error;
    auto backend = openWindow(GetParam(), &error);
    if (backend == nullptr) {
        GTEST_SKIP() << "no video device: " << error;
    }
    RecordProperty("renderer", backend->rendererName());
    if (backend->rendererName() == "software") {
        EXPECT_FALSE(backend->premultipliedBlendSupported()); // so this run checks the fallback
    }

    auto tiles = std::make_shared<quibSpriteSheet>();
    tiles->setTextureImage(testTexture());
    tiles->setupTexture();
    tiles->setBlendMode(1);
    auto art = std::make_shared<quibSpriteSheet>();
    art->setTextureImage(testTexture());
    art->setupTexture();
    art->setBlendMode(1);
    quibRenderer renderer;
    renderer.setSpriteSheet(tiles);
    // The order of these two calls matters: art is added after tiles, so it draws over all layers
    // of tiles.
    renderer.setSpriteSheet(art);

    // Texture rectangles kept clear of the halves' border, so filtering never mixes them.
    const quibSprite white = makeSprite(2, 2, 12, 12);
    const quibSprite half = makeSprite(18, 2, 12, 12);
    tiles->addCornerTile(white, box(60, 10, 100, 50), 1, 0, 0, 255, 255);      // blue, upper layer, queued first
    tiles->addCornerTile(white, box(50, 0, 90, 40), 0, 255, 0, 0, 255);        // red under it
    tiles->addCornerTile(white, box(10, 60, 50, 100), 0, 255, 0, 0, 255);      // red
    // Premultiplied again: green 128 with alpha 128 is full green at half strength.
    tiles->addCornerTile(white, box(30, 80, 70, 120), 0, 0, 128, 0, 128);      // half green, premultiplied
    tiles->addCornerTile(half, box(110, 60, 150, 100), 0, 255, 255, 255, 255); // half-transparent texels
    ObjectGroup group(art);
    group.addCorners(white, box(0, 0, 20, 20), {0, 255, 0});
    group.addCorners(white, box(-60, 0, -40, 20), {0, 255, 0});
    group.setPosition(150, 10);
    // The camera offset of 10 is subtracted from the group's position of 150, so the first quad
    // covers x 140 to 160 and the second, which starts at -60, covers x 80 to 100. Both span y 10
    // to 30.
    group.draw(10, 0, 1);

    backend->beginFrame({30, 30, 30});
    renderer.render(*backend);
    FrameImage frame;
    // Reading comes before endFrame, since SDL does not keep the back buffer's content once a
    // frame has been presented.
    ASSERT_TRUE(backend->readPixels(frame));
    backend->endFrame();
    saveFrameImagePng(
        frame, std::string(ZM_BUILD_DIR) + "/window_test_" + (*GetParam() ? GetParam() : "default") + ".png", nullptr);

    struct Probe {
        int x, y;
        int r, g, b;
        const char* what;
    };
    // Blended values are source + target x (255 - alpha) / 255. Over the background of 30, alpha
    // 128 leaves 15, so half green gives 15, 143, 15. Over red it leaves 127 of 255, within the
    // tolerance of 128. The probe at (80, 30) lies just below the second quad, whose last row is
    // 29, so blue still shows there.
    const Probe probes[] = {
        {190, 140, 30, 30, 30, "background"},
        {55, 5, 255, 0, 0, "lower layer"},
        {80, 30, 0, 0, 255, "upper layer wins where both draw"},
        {40, 90, 128, 128, 0, "half green over red"},
        {60, 110, 15, 143, 15, "half green over background"},
        {130, 80, 143, 143, 143, "half-transparent texels over background"},
        {150, 20, 0, 255, 0, "quad group through the camera"},
        {90, 20, 0, 255, 0, "a later sheet draws over an earlier sheet's upper layer"},
    };
    for (const Probe& p : probes) {
        // Renderers round blended colours differently, so each channel may be off by 3.
        const VertexColor c = frame.at(p.x, p.y);
        EXPECT_NEAR(c.r, p.r, 3) << p.what;
        EXPECT_NEAR(c.g, p.g, 3) << p.what;
        EXPECT_NEAR(c.b, p.b, 3) << p.what;
    }
}

// The default renderer takes the premultiplied blend mode; the software renderer refuses it and uses the
// straight-alpha fallback, which must give the same picture.
INSTANTIATE_TEST_SUITE_P(Drivers, RealWindow, testing::Values("", "software"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Part of a test name must not be empty, so the empty driver string
                             // is given a word.
                             return std::string(*info.param ? info.param : "default");
                         });

TEST(RealWindowShape, DebugLineAndWindowSize) {
    std::string error;
    auto backend = openWindow("", &error);
    if (backend == nullptr) {
        GTEST_SKIP() << "no video device: " << error;
    }
    backend->beginFrame({0, 0, 0});
    backend->drawDebugLine("touch count 2");
    FrameImage frame;
    ASSERT_TRUE(backend->readPixels(frame));
    backend->endFrame();
    int lit = 0;
    // The count covers the full width of the top 24 rows; the black pixel at (100, 100) shows that
    // the text has not filled the window.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 200; ++x) {
            lit += frame.at(x, y).r == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 100); // the text is drawn in the top-left corner
    EXPECT_EQ(frame.at(100, 100).r, 0);

    EXPECT_EQ(backend->width(), 200);
    backend->setWindowSize(320, 240);
    EXPECT_EQ(backend->width(), 320);
    EXPECT_EQ(backend->height(), 240);
    EXPECT_FALSE(backend->isFullScreen());
}

TEST(RealWindowShape, ATextureTheGpuRefusesIsReportedOnceAndDrawnWithoutTexture) {
    std::string error;
    auto backend = openWindow("", &error);
    if (backend == nullptr) {
        GTEST_SKIP() << "no video device: " << error;
    }
    auto sheet = std::make_shared<quibSpriteSheet>();
    TextureImage tooWide;
    tooWide.width = 1 << 17; // wider than any renderer's texture limit
    tooWide.height = 1;
    tooWide.pixels.assign(static_cast<std::size_t>(tooWide.width), 0xFFFFFFFFu);
    sheet->setTextureImage(std::move(tooWide));
    sheet->setupTexture();
    sheet->setBlendMode(1);
    quibRenderer renderer;
    renderer.setSpriteSheet(sheet);
    sheet->addCornerTile(makeSprite(0, 0, 1, 1), box(0, 0, 50, 50), 0, 0, 255, 0, 255);
    // Capturing starts before the first frame and spans both, so a report repeated in the second
    // frame would show as a second line.
    testing::internal::CaptureStderr();
    FrameImage frame;
    for (int i = 0; i < 2; ++i) {
        backend->beginFrame({0, 0, 0});
        renderer.render(*backend);
        ASSERT_TRUE(backend->readPixels(frame));
        backend->endFrame();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("cannot create a 131072 x 1 texture"), std::string::npos) << log;
    EXPECT_EQ(frame.at(25, 25).g, 255); // the tile's colour still shows
}

/// Fills the window with one red tile per frame and quits in its second frame.
class QuitInFrameTwo final : public EngineCallbacks {
public:
    QuitInFrameTwo(quibGraphics& graphics, std::shared_ptr<quibSpriteSheet> sheet)
        : graphics_(graphics), sheet_(std::move(sheet)) {}
    int frames = 0;
    int exits = 0;
    void update(double) override {
        // Clearing here leaves the sheet with just the tile that the following draw adds.
        sheet_->clear();
        if (++frames == 2) {
            graphics_.quit();
        }
    }
    void draw() override {
        // frames was already raised by update, so the red value is 255 x 0 = 0 in the first frame
        // and 255 in the second. The colour tells which frame a screenshot shows, and red requires
        // that the frame in which quit was called is still drawn.
        sheet_->addCornerTile(white_, box(0, 0, 100, 75), 0, 255 * (frames - 1), 0, 0, 255); // red in frame 2
    }
    void exit() override { ++exits; }

private:
    quibGraphics& graphics_;
    std::shared_ptr<quibSpriteSheet> sheet_;
    quibSprite white_ = makeSprite(2, 2, 12, 12);
};

TEST(RealWindowHost, WritesTheLastFrameShownWhenTheGameQuits) {
    std::string error;
    auto backend = openWindow("", &error);
    if (backend == nullptr) {
        GTEST_SKIP() << "no video device: " << error;
    }
    quibGraphics graphics(std::move(backend), std::make_unique<FixedStepClock>());
    graphics.setBackgroundColor(30, 30, 30);
    auto sheet = std::make_shared<quibSpriteSheet>();
    sheet->setTextureImage(testTexture());
    sheet->setupTexture();
    sheet->setBlendMode(1);
    quibRenderer renderer;
    renderer.setSpriteSheet(sheet);
    QuitInFrameTwo game(graphics, sheet);
    const std::string path = std::string(ZM_BUILD_DIR) + "/window_host_test.png";
    // A picture left by an earlier run would otherwise pass for a new one.
    std::filesystem::remove(path);
    HostOptions options;
    options.paced = false;
    options.screenshot = path;
    ASSERT_EQ(runHost(graphics, renderer, game, options), 0);
    EXPECT_EQ(game.frames, 2);
    EXPECT_EQ(game.exits, 1);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to a fixed format makes each pixel a 32-bit word with red above green above blue,
    // whatever format the loader chose.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 200);
    const auto* pixels = static_cast<const std::uint32_t*>(argb->pixels);
    // The pitch is in bytes and may include padding, so a quarter of it is the step from row to
    // row in words. The mask drops alpha. (20, 20) lies in the tile of 100 x 75, and (150, 100)
    // outside it, where 30 is 0x1E.
    EXPECT_EQ(pixels[20 * (argb->pitch / 4) + 20] & 0xFFFFFFu, 0xFF0000u);   // the tile of frame 2
    EXPECT_EQ(pixels[100 * (argb->pitch / 4) + 150] & 0xFFFFFFu, 0x1E1E1Eu); // the background
    SDL_FreeSurface(argb);
}

} // namespace
} // namespace zm
