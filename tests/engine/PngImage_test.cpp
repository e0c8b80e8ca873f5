/*
 * Compares two PNG decoders, with libpng as the reference for the quick RGBA one. The images are
 * built in memory by the fixture from made-up rows, or read from the bundle, and then go through
 * both ways; the sizes and pixel words must agree. decodePng is checked as the entry point in
 * front of both: it must give correctly premultiplied words, and where the quick way declines an
 * image it must end with libpng's result or libpng's error text.
 */
#include "engine/PngImage.hpp"

#include "engine/PngFixture.hpp"
#include "engine/RegularFile.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zm {
namespace {

using test::pngChunk;
using test::pngFile;

// Scanlines of made-up bytes whose row y has filter filterOf(y); every alpha value turns up, 0 and 255 often.
std::string scanlines(std::size_t rowBytes, std::size_t rows, const std::function<int(std::size_t)>& filterOf) {
    // The filter byte is written but no filtering is applied: the made-up bytes stand for already
    // filtered data, so whatever they are, they decode to some pixels. rowBytes leaves out the
    // filter byte.
    std::string out;
    std::uint32_t state = 12345;
    for (std::size_t y = 0; y < rows; ++y) {
        out += static_cast<char>(filterOf(y));
        for (std::size_t i = 0; i < rowBytes; ++i) {
            state = state * 1103515245u + 12345u;
            // The low bits of such a generator repeat after short cycles, so the byte is taken
            // from bits 16 to 23.
            out += static_cast<char>(state >> 16);
        }
    }
    return out;
}

std::string rgbaPng(std::uint32_t width, std::uint32_t height, const std::function<int(std::size_t)>& filterOf) {
    // Depth 8 with colour type 6 is RGBA, hence four bytes a pixel.
    return pngFile(width, height, 8, 6, scanlines(width * 4, height, filterOf));
}

TextureImage throughLibpng(std::string_view bytes) {
    TextureImage image;
    std::string error;
    EXPECT_TRUE(decodePngWithLibpng(bytes, image, &error)) << error;
    return image;
}

void expectSameWords(const TextureImage& quick, const TextureImage& reference) {
    EXPECT_EQ(quick.width, reference.width);
    EXPECT_EQ(quick.height, reference.height);
    EXPECT_TRUE(quick.pixels == reference.pixels);
}

// Every filter on the first row (whose row above counts as zeros) and on the rows after it, at an odd width.
TEST(PngImage, EveryRowFilterDecodesToLibpngsWords) {
    for (int first = 0; first <= 4; ++first) {
        SCOPED_TRACE("first row filter " + std::to_string(first));
        // Filters run in a cycle from the first one. With first = 3 the rows have 3, 4, 0, 1, 2, 3
        // and so on, so 11 rows use each filter at least twice.
        const std::string png = rgbaPng(13, 11, [first](std::size_t y) { return (first + y) % 5; });
        const std::optional<TextureImage> quick = decodeRgbaPngQuickly(png);
        ASSERT_TRUE(quick.has_value());
        expectSameWords(*quick, throughLibpng(png));
    }
}

// Pixel (c, a) has red c, green 255 - c, blue c / 2 and alpha a: every channel value meets every alpha.
TEST(PngImage, EveryChannelIsPremultipliedByItsAlphaRounded) {
    std::string rows;
    for (int a = 0; a < 256; ++a) {
        // Filter 0 stores the row unchanged, so the pixel values below are the ones the decoder
        // sees.
        rows += '\0';
        for (int c = 0; c < 256; ++c) {
            rows += {static_cast<char>(c), static_cast<char>(255 - c), static_cast<char>(c / 2), static_cast<char>(a)};
        }
    }
    TextureImage image;
    std::string error;
    ASSERT_TRUE(decodePng(pngFile(256, 256, 8, 6, rows), image, &error)) << error;
    // Adding 127 before dividing by 255 rounds to the nearest: 3 at alpha 128 is 384 / 255 =
    // 1.506, and (384 + 127) / 255 gives 2. An exact half cannot occur because 255 is odd.
    const auto times = [](std::uint32_t c, std::uint32_t a) { return (c * a + 127) / 255; };
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t c = 0; c < 256; ++c) {
            // Alpha takes the top byte, then red, green and blue. For c = 200 and a = 128 the
            // channels 200, 55 and 100 become 100, 28 and 50, so the word is 0x80641C32.
            const std::uint32_t expected = a << 24 | times(c, a) << 16 | times(255 - c, a) << 8 | times(c / 2, a);
            ASSERT_EQ(image.pixels[a * 256 + c], expected) << "channel " << c << ", alpha " << a;
        }
    }
}

// Atlases, backdrops and the rest: every image of the bundle takes the quick way and gives libpng's words.
TEST(PngImage, EveryBundleImageDecodesToLibpngsWords) {
    int images = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/assets")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        const FileBytes file = readRegularFile(entry.path().string(), std::size_t{64} << 20);
        ASSERT_TRUE(file) << file.reason;
        const std::optional<TextureImage> quick = decodeRgbaPngQuickly(*file.bytes);
        ASSERT_TRUE(quick.has_value());
        expectSameWords(*quick, throughLibpng(*file.bytes));
        ++images;
    }
    // Without this count a folder with no PNG in it would pass, since the loop would compare
    // nothing.
    EXPECT_GE(images, 2) << "the bundle's images are missing";
}

// Images the quick way does not read, and faults it leaves to libpng: decodePng gives libpng's words or its
// reason.
TEST(PngImage, OtherKindsAndFaultsAreLeftToLibpng) {
    const auto allPaeth = [](std::size_t) { return 4; };
    const std::string good = rgbaPng(6, 4, allPaeth);
    // This is where the chunk's data starts. The type takes the 4 bytes before it and the length
    // the 4 before that, so imageData - 8 is the start of the whole chunk.
    const std::size_t imageData = good.find("IDAT") + 4;
    std::string changedByte = good;
    // The stored check sum is left as it was, so it no longer fits the data.
    changedByte[imageData + 5] ^= 0x40;
    std::string badAncillaryChunk = good;
    // The length is given because the text holds a zero byte, at which the literal would otherwise
    // end.
    std::string text = pngChunk("tEXt", std::string("Comment\0hi", 10));
    text[text.size() - 1] ^= 1;
    badAncillaryChunk.insert(imageData - 8, text);
    std::string paletteAfterTheImage = good;
    // The closing IEND chunk has no data and is 12 bytes long: length, type and check sum.
    // Inserting there puts the palette between the image data and the end.
    paletteAfterTheImage.insert(good.size() - 12, pngChunk("PLTE", std::string(3, '\0')));
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    // Row sizes are width times bytes a pixel, such as 5 x 8 = 40 for 16-bit RGBA. The case with
    // rows missing announces 4 rows and stores 3. The cut of 20 bytes takes the 12 of IEND, the 4
    // of the IDAT check sum and the last 4 of the compressed stream.
    const Case cases[] = {
        {"RGB", pngFile(5, 3, 8, 2, scanlines(15, 3, allPaeth)), true},
        {"16-bit RGBA", pngFile(5, 3, 16, 6, scanlines(40, 3, allPaeth)), true},
        {"grey and alpha", pngFile(5, 3, 8, 4, scanlines(10, 3, allPaeth)), true},
        {"an ancillary chunk with a wrong check sum", badAncillaryChunk, true},
        {"a changed image byte", changedByte, false},
        {"an image stream that is no deflate stream",
         good.substr(0, imageData - 8) + pngChunk("IDAT", "not deflate at all") + pngChunk("IEND", ""), false},
        {"an unknown row filter", pngFile(6, 4, 8, 6, scanlines(24, 4, [](std::size_t y) { return y == 2 ? 5 : 0; })),
         false},
        {"rows missing", pngFile(6, 4, 8, 6, scanlines(24, 3, allPaeth)), false},
        {"a palette after the image", paletteAfterTheImage, true},
        {"cut short", good.substr(0, good.size() - 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeRgbaPngQuickly(c.bytes).has_value());
        TextureImage image;
        TextureImage reference;
        std::string error;
        std::string referenceError;
        EXPECT_EQ(decodePng(c.bytes, image, &error), c.decodes) << error;
        EXPECT_EQ(decodePngWithLibpng(c.bytes, reference, &referenceError), c.decodes);
        // The texts must match too, both empty or both the same reason, so a caller cannot tell
        // that another decoder was tried first.
        EXPECT_EQ(error, referenceError);
        if (c.decodes) {
            expectSameWords(image, reference);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
} // namespace zm
