/*
 * Runs SvgLoader on real files in a temporary folder and checks the quad group it returns: boxes,
 * sheet, base transform and drawn tiles. The fixture makes its own Runtime current, points
 * bundleRoot at the folder and registers a tiles sheet with three sprites. Files that can't be
 * used must give null and one console line. The last test needs no fixture and passes boxes and
 * callbacks straight to svgTouchRegions.
 */
#include "core/SvgLoader.hpp"

#include "core/Runtime.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zm {

namespace {

class SvgLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name in the path keeps tests that run at the same time from sharing a
        // folder and deleting each other's files.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("svg_loader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        runtime_.bundleRoot = dir_.string() + "/";
        runtime_.sheets["tiles"] = sheet_;
        for (const char* name : {"white.png", "circle.png", "circleBlur.png"}) {
            auto sprite = std::make_shared<quibSprite>();
            sprite->setFrame({0, 0, 4, 4}, 4, 4);
            runtime_.sprites["tiles"][name] = sprite;
        }
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        // An ofstream does not create missing folders. The temporary stream closes at the end of
        // its statement, so the file is complete before a test loads it.
        std::filesystem::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    std::filesystem::path dir_;
    std::shared_ptr<quibSpriteSheet> sheet_ = std::make_shared<quibSpriteSheet>();
    // Must stay declared before scope_, which refers to it and has to be destroyed first.
    Runtime runtime_;
    RuntimeScope scope_{runtime_};
};

// The circle has its own id, so it does not widen the box of panel, which stays at the rect's 0,
// 0, 10, 10.
const char* kPanel = "<svg><g id=\"panel\"><circle id=\"c\" cx=\"50\" cy=\"50\" r=\"10\"/>"
                     "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></g></svg>";

} // namespace

TEST_F(SvgLoaderTest, LoadsArtUnderTheSvgRootIntoAQuadGroupOnTheTilesSheet) {
    write(std::string(svg_root) + "interface/panel.svg", kPanel);
    const auto art = SvgLoader(std::string(svg_root) + "interface/panel.svg");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->quadCount(), 2u);
    EXPECT_EQ(art->sheet(), sheet_);
    EXPECT_EQ(art->id.at("c"), (IdBox{40, 40, 60, 60}));
    EXPECT_EQ(art->id.at("panel"), (IdBox{0, 0, 10, 10}));
    EXPECT_EQ(art->transform(), Affine{});
    art->draw(0, 0, 1);
    // One tile for each quad: the circle and the rect.
    EXPECT_EQ(sheet_->tileCount(), 2);
}

TEST_F(SvgLoaderTest, ScalingByHalfTheScreenScale) {
    write("panel.svg", kPanel);
    struct Case {
        double r_scale;
        IdBox circle;
    };
    for (const Case& c : {Case{2.0, {40, 40, 60, 60}}, Case{4.0, {80, 80, 120, 120}}}) {
        // Set before loading, because the boxes come back already scaled. The factor is half of
        // r_scale: 2.0 leaves the circle at 40 to 60, and 4.0 doubles it to 80 to 120.
        runtime_.screen.r_scale = c.r_scale;
        const auto art = SvgLoader("panel.svg", true);
        ASSERT_TRUE(art);
        EXPECT_EQ(art->id.at("c"), c.circle) << c.r_scale;
        const double factor = 0.5 * c.r_scale;
        EXPECT_EQ(art->transform(), (Affine{factor, 0, 0, factor, 0, 0})) << c.r_scale;
        art->scale(3, 3);
        art->resetTransform();
        EXPECT_EQ(art->transform(), (Affine{factor, 0, 0, factor, 0, 0})) << "the scale is the base transform";
    }
}

TEST_F(SvgLoaderTest, AFullPathWithAnEmptyBase) {
    write("dropped.svg", kPanel);
    EXPECT_TRUE(SvgLoader((dir_ / "dropped.svg").string(), false, ""));
}

// All three failures print the same line, so the message does not tell a missing file from one
// with unusable content.
TEST_F(SvgLoaderTest, AFileThatIsNoSvgArtFailsWithAConsoleLine) {
    write("page.html", "<html><body/></html>");
    write("broken.svg", "<svg><rect");
    for (const char* name : {"missing.svg", "page.html", "broken.svg"}) {
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(SvgLoader(name)) << name;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string("file not found: ") + name + "\n");
    }
}

TEST_F(SvgLoaderTest, AFolderADeviceOrAnOversizedFileIsRefusedUnread) {
    std::filesystem::create_directory(dir_ / "folder.svg");
    write("huge.svg", kPanel);
    std::filesystem::resize_file(dir_ / "huge.svg", kMaxSvgBytes + 1); // sparse: nothing is written
    // Reading /dev/zero never reaches an end, so a loader that read first and checked afterwards
    // would hang here.
    for (const std::string& path :
         {(dir_ / "folder.svg").string(), std::string("/dev/zero"), (dir_ / "huge.svg").string()}) {
        ::testing::internal::CaptureStdout();
        EXPECT_FALSE(SvgLoader(path, false, "")) << path;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "file not found: " + path + "\n");
    }
}

TEST(SvgTouchRegions, PlaceBoxesOnThePanelAndCallTheScreensOperations) {
    int closes = 0;
    const SvgCallbacks callbacks = {{"closebutton", [&] { ++closes; }}};
    const std::map<std::string, IdBox> boxes = {{"closebutton", {10, 20, 30, 60}}, {"textarea", {0, 0, 5, 5}}};
    // Position is the panel's plus the scaled box minimum: 100 + 10 * 2 = 120 and 200 + 20 * 2 =
    // 240. Size is the scaled extent: 20 * 2 = 40 and 40 * 2 = 80.
    const std::vector<SvgTouchRegion> regions = svgTouchRegions(boxes, 100, 200, 2.0, callbacks);
    ASSERT_EQ(regions.size(), 2u);
    // Regions follow the key order of the map, where closebutton sorts before textarea.
    const SvgTouchRegion& close = regions[0];
    EXPECT_EQ(close.id, "closebutton");
    EXPECT_DOUBLE_EQ(close.x, 120);
    EXPECT_DOUBLE_EQ(close.y, 240);
    EXPECT_DOUBLE_EQ(close.w, 40);
    EXPECT_DOUBLE_EQ(close.h, 80);
    close.press();
    EXPECT_EQ(closes, 1);
    ASSERT_TRUE(regions[1].press) << "a box without an operation still gets a region that does nothing";
    regions[1].press();
    EXPECT_EQ(closes, 1);
}

} // namespace zm
