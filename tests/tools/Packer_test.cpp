/*
 * Checks the path from loose images to a written frame list: trimming and packing, halving, PNG
 * round trips and the list text. Two fixtures feed the packing tests: block makes an image whose
 * pixel values tell where they came from, and mixedImages builds sixty of varied size with it.
 * Because a copied pixel still carries its source coordinates, the placement test can compute what
 * the sheet must hold. The list test packs the same sixty images, parses the text back with
 * readListData and rectOf, and compares it with the sheet in memory.
 */
#include "AtlasWriter.hpp"
#include "Packer.hpp"
#include "core/TableReader.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace zm::atlas {
namespace {

// A w x h image, transparent but for an opaque block at `ink` whose pixels encode their position.
LooseImage block(const std::string& name, int w, int h, PixelRect ink) {
    // The vector starts zeroed, which is fully transparent. With a 0 x 0 ink neither loop runs and
    // the image stays that way.
    LooseImage image{name, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = ink.y; y < ink.y + ink.height; ++y) {
        for (int x = ink.x; x < ink.x + ink.width; ++x) {
            // Column 84 of row 25 becomes 0xff005419. The coordinates keep to separate bytes while
            // y is below 256, which holds for mixedImages, at most 97 x 75.
            image.pixels[y * w + x] = 0xff000000u | static_cast<uint32_t>(x << 8) | static_cast<uint32_t>(y);
        }
    }
    return image;
}

// Sizes are remainders of multiples of the index, so every run packs the same set. Every third
// image is ink to its edges; the others keep two clear columns on the right and one clear row
// below. Image 7 is 87 x 27 with ink {2, 3, 83, 23}. Even an 8 x 6 image with the largest offsets,
// 4 and 3, would keep 2 x 2 of ink.
std::vector<LooseImage> mixedImages() {
    std::vector<LooseImage> images;
    for (int i = 0; i < 60; ++i) {
        const int w = 8 + (i * 37) % 90, h = 6 + (i * 53) % 70;
        const PixelRect ink =
            i % 3 == 0 ? PixelRect{0, 0, w, h} : PixelRect{i % 5, i % 4, w - i % 5 - 2, h - i % 4 - 1};
        images.push_back(block("frame_" + std::to_string(i) + ".png", w, h, ink));
    }
    return images;
}

// Grows the rectangle by e on all four sides: {3, 3, 100, 300} with e = 1 gives {2, 2, 102, 302}.
PixelRect withExtrusion(const PixelRect& r, int e) {
    return {r.x - e, r.y - e, r.width + 2 * e, r.height + 2 * e};
}

TEST(Packer, TrimsToTheInkAndKeepsWholeImagesWhole) {
    const std::vector<LooseImage> images = {block("whole.png", 10, 8, {0, 0, 10, 8}),
                                            block("inner.png", 20, 30, {3, 5, 7, 11}),
                                            block("empty.png", 9, 9, {0, 0, 0, 0})};
    const PackedSheet sheet = pack("test", images, {256, 2, 2, 1});
    ASSERT_EQ(sheet.frames.size(), 3u);
    // Frames come out in byte order of their names.
    EXPECT_EQ(sheet.frames[0].name, "empty.png");
    // An image without ink is not dropped: it keeps a one-pixel rectangle at its corner, so its
    // name still has a frame.
    EXPECT_EQ(sheet.frames[0].colorRect, (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(sheet.frames[1].name, "inner.png");
    EXPECT_EQ(sheet.frames[1].colorRect, (PixelRect{3, 5, 7, 11}));
    EXPECT_TRUE(sheet.frames[1].trimmed);
    // Trimming cuts the kept part to 7 x 11, but the frame still records the 20 x 30 image it came
    // from.
    EXPECT_EQ(sheet.frames[1].sourceWidth, 20);
    EXPECT_EQ(sheet.frames[1].sourceHeight, 30);
    EXPECT_EQ(sheet.frames[2].colorRect, (PixelRect{0, 0, 10, 8}));
    EXPECT_FALSE(sheet.frames[2].trimmed);
}

TEST(Packer, PlacesFramesWithoutOverlapInsideTheBorderAndExtrudesTheirEdges) {
    const std::vector<LooseImage> images = mixedImages();
    const PackSettings settings{512, 2, 2, 1};
    const PackedSheet sheet = pack("mixed", images, settings);
    ASSERT_EQ(sheet.frames.size(), images.size());
    // For a 512 sheet with a border of 2 this is {2, 2, 508, 508}. The extrusion ring must stay
    // inside it too, so with one extruded pixel no textureRect starts before 3.
    const PixelRect inside{settings.border, settings.border, settings.size - 2 * settings.border,
                           settings.size - 2 * settings.border};
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const PackedFrame& f = sheet.frames[i];
        const PixelRect outer = withExtrusion(f.textureRect, settings.extrude);
        EXPECT_GE(outer.x, inside.x) << f.name;
        EXPECT_GE(outer.y, inside.y) << f.name;
        EXPECT_LE(outer.x + outer.width, inside.x + inside.width) << f.name;
        EXPECT_LE(outer.y + outer.height, inside.y + inside.height) << f.name;
        EXPECT_EQ(f.textureRect.width, f.colorRect.width);
        EXPECT_EQ(f.textureRect.height, f.colorRect.height);
        // Starting at i + 1 compares each pair once. Both sides are grown first, so the rings may
        // not overlap either.
        for (size_t j = i + 1; j < sheet.frames.size(); ++j) {
            EXPECT_FALSE(outer.overlaps(withExtrusion(sheet.frames[j].textureRect, settings.extrude)))
                << f.name << " and " << sheet.frames[j].name;
        }
        // The copied pixels are the source's, and the ring around them repeats the nearest edge pixel.
        const auto at = [&](int x, int y) { return sheet.pixels[static_cast<size_t>(y) * settings.size + x]; };
        const PixelRect& t = f.textureRect;
        const PixelRect& c = f.colorRect;
        // The value block gave the first kept pixel of the source, 0xff000203 for image 7, whose
        // ink starts at (2, 3).
        const uint32_t topLeft = 0xff000000u | static_cast<uint32_t>(c.x << 8) | static_cast<uint32_t>(c.y);
        EXPECT_EQ(at(t.x, t.y), topLeft) << f.name;
        EXPECT_EQ(at(t.x - 1, t.y - 1), topLeft) << f.name;
        const uint32_t bottomRight =
            0xff000000u | static_cast<uint32_t>((c.x + c.width - 1) << 8) | static_cast<uint32_t>(c.y + c.height - 1);
        // One past the last column and row is already the ring, so this reads the extruded corner
        // and not the frame's own last pixel.
        EXPECT_EQ(at(t.x + t.width, t.y + t.height), bottomRight) << f.name;
    }
}

TEST(Packer, StopsWithTheFrameThatDoesNotFit) {
    const std::vector<LooseImage> images = {block("small.png", 10, 10, {0, 0, 10, 10}),
                                            block("huge.png", 300, 300, {0, 0, 300, 300})};
    try {
        pack("tiny", images, {128, 2, 2, 1});
        FAIL() << "a frame larger than the sheet was packed";
    } catch (const std::runtime_error& e) {
        // The message must name both the frame and the sheet, since texture_pack handles several
        // sheets in one run.
        EXPECT_NE(std::string(e.what()).find("huge.png"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("tiny"), std::string::npos) << e.what();
    }
    // A repeated name is refused even when the two images are identical and would fit.
    EXPECT_THROW(pack("twice", {block("a.png", 4, 4, {0, 0, 4, 4}), block("a.png", 4, 4, {0, 0, 4, 4})}),
                 std::runtime_error);
}

TEST(Packer, FirstFramesSitAtTheBorderAndFourPixelsApart) {
    const std::vector<LooseImage> images = {block("a.png", 100, 300, {0, 0, 100, 300}),
                                            block("b.png", 100, 200, {0, 0, 100, 200})};
    const PackedSheet sheet = pack("rows", images);
    // The border of 2 plus one extruded pixel puts the first frame at 3.
    EXPECT_EQ(sheet.frames[0].textureRect, (PixelRect{3, 3, 100, 300}));
    // 107 is 3 + 100 + 4: one extruded pixel for each of the two frames and a gap of 2 between
    // their rings.
    EXPECT_EQ(sheet.frames[1].textureRect, (PixelRect{107, 3, 100, 200}));
}

// Reads a frame list the way the sheet loader does: the wrapper is recognised, the data between is read.
Value readListData(const std::string& text) {
    const size_t open = text.find(kFrameListOpening);
    const size_t close = text.rfind(kFrameListClosing);
    // These are EXPECT checks because the ASSERT macros need a function that returns void.
    EXPECT_NE(open, std::string::npos);
    EXPECT_NE(close, std::string::npos);
    // The closing marker must end the text, with nothing after it, not even a line break.
    EXPECT_EQ(close + kFrameListClosing.size(), text.size());
    const size_t start = open + kFrameListOpening.size();
    const ReadResult read = readTableLiteral(std::string_view(text).substr(start, close - start));
    EXPECT_TRUE(read) << read.error;
    return read ? read.text->value : Value();
}

// Uses the same four keys that rectValue writes, so a renamed key there shows up here.
PixelRect rectOf(const Value& v) {
    return {v["x"].asInt(), v["y"].asInt(), v["width"].asInt(), v["height"].asInt()};
}

TEST(Packer, HalvesFramesByAveragingAndRoundsOddSizesUp) {
    // The first output pixel averages two opaque pixels with two absent ones: alpha is (255 + 255
    // + 2) / 4 = 128 and the lowest channel (0 + 255 + 2) / 4 = 64.
    LooseImage image{"odd.png", 3, 1, {0xff000000u, 0xff0000ffu, 0xffffffffu}};
    const LooseImage half = halfSize(image);
    EXPECT_EQ(half.width, 2);
    EXPECT_EQ(half.height, 1);
    // Two rows of four: the lone pixels of the missing row and column count as transparent.
    EXPECT_EQ(half.pixels[0], 0x80000040u);
    // Only one source pixel falls in this block, so every channel is (255 + 2) / 4 = 64.
    EXPECT_EQ(half.pixels[1], 0x40404040u);
}

TEST(Packer, ALooseFrameWrittenAndReadBackKeepsItsPixels) {
    std::vector<uint32_t> pixels;
    for (uint32_t alpha = 0; alpha < 256; alpha += 5) {
        // No colour exceeds its alpha, as premultiplied pixels require; alpha 200 gives
        // 0xc8966432. The file holds straight alpha, so the conversion there and back must round
        // to the same values.
        const uint32_t c = alpha * 3 / 4;
        pixels.push_back(alpha << 24 | c << 16 | (alpha / 2) << 8 | c / 3);
    }
    const std::string path = testing::TempDir() + "/zm_loose_frame.png";
    writePng(pixels, static_cast<int>(pixels.size()), 1, path);
    const LooseImage back = readPng(path);
    EXPECT_EQ(back.name, "zm_loose_frame.png");
    EXPECT_EQ(back.pixels, pixels);
    // Writes over the first file with another shape, so the second read must see the new 2 x 2
    // image.
    std::vector<uint32_t> opaque(4, 0xff336699u);
    writePng(opaque, 2, 2, path);
    EXPECT_EQ(readPng(path).pixels, opaque);
    // The file is removed first so that the next read meets a missing path, which must throw.
    std::remove(path.c_str());
    EXPECT_THROW(readPng(path), std::runtime_error);
}

TEST(FrameList, RoundTripsEveryFramesRectanglesAndTrim) {
    const PackedSheet sheet = pack("mixed", mixedImages(), {512, 2, 2, 1});
    const std::string text = frameListText(sheet);
    // A reverse search limited to position 0 matches only at the very start of the text.
    EXPECT_EQ(text.rfind("-- ", 0), 0u) << "the list opens with comment lines";
    const Value data = readListData(text);
    const Value& frames = data["frames"];
    ASSERT_EQ(frames.length(), sheet.frames.size());
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const PackedFrame& f = sheet.frames[i];
        // The list counts from 1, the vector from 0.
        const Value& v = frames.at(i + 1);
        EXPECT_EQ(v["name"].asText(), f.name);
        // The strict comparison also rules out two frames of the same name.
        if (i > 0) {
            EXPECT_LT(sheet.frames[i - 1].name, f.name) << "frames are listed in byte order of their names";
        }
        EXPECT_EQ(rectOf(v["spriteColorRect"]), f.colorRect) << f.name;
        EXPECT_EQ(rectOf(v["textureRect"]), f.textureRect) << f.name;
        EXPECT_EQ(v["spriteSourceSize"]["width"].asInt(), f.sourceWidth) << f.name;
        EXPECT_EQ(v["spriteSourceSize"]["height"].asInt(), f.sourceHeight) << f.name;
        EXPECT_EQ(v["spriteTrimmed"].asBool(), f.trimmed) << f.name;
        EXPECT_TRUE(v["textureRotated"].isBoolean());
        EXPECT_FALSE(v["textureRotated"].asBool());
    }
}

} // namespace
} // namespace zm::atlas
