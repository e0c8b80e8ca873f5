/*
 * Tests both halves of a sprite sheet: turning sprites into textured, coloured quads, and loading
 * a PNG as premultiplied pixels. Each add call appends four vertices per tile to one of three
 * layers, which share a single capacity until clear empties them all. The geometry tests read the
 * vertices back with layerVertices and compare corners and texture coordinates. The loading tests
 * write small image files to the temporary directory and check the decoded words or the error
 * text.
 */
#include "engine/quibSpriteSheet.hpp"

#include "DrawTestHelpers.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace zm {
namespace {

using test::expectAt;
using test::expectCorners;
using test::makeSheet;
using test::makeSprite;
using test::tileAt;

// A sprite of untrimmed size 20 x 10 whose 8 x 6 image sits 2 in and 3 down, at texture (64, 32).
quibSprite trimmedSprite() {
    // The frame rectangle is in texture pixels. The next two numbers are the untrimmed size and
    // the last two the offset of the image inside it.
    quibSprite sprite;
    sprite.setFrame({64, 32, 8, 6}, 20, 10, 2, 3);
    return sprite;
}

TEST(quibSpriteSheet, AddTilePlacesTheTrimmedImageInsideTheUntrimmedBox) {
    auto sheet = makeSheet(256, 128);
    const quibSprite sprite = trimmedSprite();
    sheet->addTile(sprite, 100, 50, 0, 0, 10, 20, 30, 40);
    sheet->addTile(sprite, 100, 50, 0, 1, 10, 20, 30, 40);
    const auto v = sheet->layerVertices(0);
    ASSERT_EQ(v.size(), 8u);
    // The left edge is 100 + 2 = 102 and the right 102 + 8 = 110; the top is 50 + 3 = 53 and the
    // bottom 53 + 6 = 59.
    expectCorners(tileAt(v, 0), {{102, 53}, {110, 53}, {102, 59}, {110, 59}});
    // Texture coordinates are fractions of the texture size: the image starts at 64 and ends at 64
    // + 8 = 72 of 256 pixels.
    EXPECT_FLOAT_EQ(v[kTopLeft].u, 64.0f / 256);
    EXPECT_FLOAT_EQ(v[kTopRight].u, 72.0f / 256);
    EXPECT_FLOAT_EQ(v[kTopLeft].v, 32.0f / 128);
    EXPECT_FLOAT_EQ(v[kBottomLeft].v, 38.0f / 128);
    // Colours are taken as given: callers premultiply.
    EXPECT_EQ(v[kBottomRight].color, (VertexColor{10, 20, 30, 40}));
    // Flipped: mirrored inside the untrimmed box (20 - 2 - 8 = 10 from the left), texture reversed.
    expectCorners(tileAt(v, 1), {{110, 53}, {118, 53}, {110, 59}, {118, 59}});
    EXPECT_FLOAT_EQ(v[4 + kTopLeft].u, 72.0f / 256);
    EXPECT_FLOAT_EQ(v[4 + kTopRight].u, 64.0f / 256);
}

TEST(quibSpriteSheet, CenterRotatedTileTurnsClockwiseAboutItsCentre) {
    auto sheet = makeSheet();
    const quibSprite sprite = makeSprite(0, 0, 20, 10);
    // The position is the centre. Scale 2 makes the tile 40 x 20, so it reaches 20 to each side
    // and 10 up and down from (50, 50).
    sheet->addCenterRotatedTile(sprite, 50, 50, 0, 0, 2.0, 0.0, 255, 255, 255, 255);
    // With y pointing down, the top-left offset (-10, -5) turns into (5, -10), which puts that
    // corner at (55, 40).
    sheet->addCenterRotatedTile(sprite, 50, 50, 0, 0, 1.0, M_PI / 2, 255, 255, 255, 255);
    const auto v = sheet->layerVertices(0);
    expectCorners(tileAt(v, 0), {{30, 40}, {70, 40}, {30, 60}, {70, 60}});
    // A quarter turn: the top edge now runs down the right-hand side.
    expectCorners(tileAt(v, 1), {{55, 40}, {55, 60}, {45, 40}, {45, 60}});
}

TEST(quibSpriteSheet, CornerCallsUseOneCornerOrder) {
    auto sheet = makeSheet();
    const quibSprite sprite = makeSprite(0, 0, 16, 16);
    const Corners quad{{1, 2}, {30, 4}, {3, 40}, {33, 44}};
    sheet->addCornerTile(sprite, quad, 0, 255, 255, 255, 255);
    // The red channel numbers the corners, so a swapped pair shows up in the colour checks below.
    const quibColor tl(1, 0, 0, 255), tr(2, 0, 0, 255), bl(3, 0, 0, 255), br(4, 0, 0, 255);
    sheet->addCornerColorTile(sprite, quad, 0, 0, tl, tr, bl, br);
    const auto v = sheet->layerVertices(0);
    for (std::size_t tile = 0; tile < 2; ++tile) {
        expectCorners(tileAt(v, tile), quad);
        // Tiles lie one after another, four vertices each, so tile n starts at index 4n and the
        // corner constants are offsets from there.
        const Vertex* t = &v[tile * 4];
        EXPECT_EQ(t[kTopLeft].u, 0.0f);
        EXPECT_EQ(t[kTopLeft].v, 0.0f);
        EXPECT_GT(t[kTopRight].u, 0.0f);
        EXPECT_EQ(t[kTopRight].v, 0.0f);
        EXPECT_EQ(t[kBottomLeft].u, 0.0f);
        EXPECT_GT(t[kBottomLeft].v, 0.0f);
    }
    EXPECT_EQ(v[4 + kTopLeft].color.r, 1);
    EXPECT_EQ(v[4 + kTopRight].color.r, 2);
    EXPECT_EQ(v[4 + kBottomLeft].color.r, 3);
    EXPECT_EQ(v[4 + kBottomRight].color.r, 4);
}

TEST(quibSpriteSheet, CornerTileStretchesOnlyTheTrimmedPartOfTheBox) {
    auto sheet = makeSheet();
    sheet->addCornerTile(trimmedSprite(), {{0, 0}, {200, 0}, {0, 100}, {200, 100}}, 0, 255, 255, 255, 255);
    // The box is 10 times the untrimmed size: the image spans x 20..100 and y 30..90.
    expectCorners(tileAt(sheet->layerVertices(0), 0), {{20, 30}, {100, 30}, {20, 90}, {100, 90}});
}

TEST(quibSpriteSheet, TrimmedCornerTileStretchesTheImageOverTheWholeQuad) {
    auto sheet = makeSheet();
    // Here the quad is the place of the trimmed image itself, so it comes out unchanged.
    // addCornerTile would inset it again: its left edge would move from 20 to 20 + 80 * 2 / 20 =
    // 28.
    sheet->addTrimmedCornerTile(trimmedSprite(), {{20, 30}, {100, 30}, {20, 90}, {100, 90}}, 0, 0, 255, 255, 255, 255);
    expectCorners(tileAt(sheet->layerVertices(0), 0), {{20, 30}, {100, 30}, {20, 90}, {100, 90}});
}

TEST(quibSpriteSheet, LayersOutsideTheRangeAreClamped) {
    auto sheet = makeSheet();
    const quibSprite sprite = makeSprite(0, 0, 4, 4);
    for (int layer : {-5, 0, 1, 2, 3, 99}) {
        // x repeats the requested layer number, so a clamped tile can still be recognised by its
        // position.
        sheet->addTile(sprite, layer, 0, layer, 0, 255, 255, 255, 255);
    }
    // Layers -5 and 0 end up here; 2, 3 and 99 share the top layer, in the order they were added.
    EXPECT_EQ(sheet->layerVertices(0).size(), 2u * 4);
    EXPECT_EQ(sheet->layerVertices(1).size(), 1u * 4);
    EXPECT_EQ(sheet->layerVertices(2).size(), 3u * 4);
    EXPECT_EQ(sheet->layerVertices(2)[4].x, 3.0f);
    EXPECT_EQ(sheet->layerVertices(2)[8].x, 99.0f);
}

TEST(quibSpriteSheet, TilesPastCapacityAreDroppedWithOneLinePerFrame) {
    auto sheet = makeSheet(256, 256, 5);
    const quibSprite sprite = makeSprite(0, 0, 4, 4);
    // The second round shows that clear resets the count of dropped tiles and lets the message
    // appear once more.
    for (int frame = 0; frame < 2; ++frame) {
        sheet->clear();
        testing::internal::CaptureStderr();
        for (int i = 0; i < 9; ++i) {
            sheet->addTile(sprite, i, 0, i % 3, 0, 255, 255, 255, 255);
            sheet->addCornerTile(sprite, {}, 0, 255, 255, 255, 255);
            // Two tiles in one call, so each pass offers four. The first pass fits whole, the
            // second adds one tile, and the capacity of 5 is reached.
            sheet->addTiles(std::vector<Vertex>(2 * kVerticesPerTile), 1);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("tile batch full"), std::string::npos);
        EXPECT_EQ(sheet->tileCount(), 5);
        // Nine passes offer 36 tiles, of which 5 are kept and 31 counted as dropped.
        EXPECT_EQ(sheet->droppedTiles(), 4 * 9 - 5);
        const std::size_t queued =
            sheet->layerVertices(0).size() + sheet->layerVertices(1).size() + sheet->layerVertices(2).size();
        // The capacity covers the three layers together; it is not a limit for each.
        EXPECT_EQ(queued, 5u * 4);
    }
}

TEST(quibSpriteSheet, ClearEmptiesEveryLayer) {
    auto sheet = makeSheet();
    const quibSprite sprite = makeSprite(0, 0, 4, 4);
    sheet->addTile(sprite, 0, 0, 0, 0, 255, 255, 255, 255);
    sheet->addTile(sprite, 0, 0, 2, 0, 255, 255, 255, 255);
    sheet->clear();
    EXPECT_EQ(sheet->tileCount(), 0);
    for (int layer = 0; layer < 3; ++layer) {
        EXPECT_TRUE(sheet->layerVertices(layer).empty());
    }
}

TEST(quibSpriteSheet, ChannelsAreRoundedAndClamped) {
    // NaN needs a rule of its own: it compares false with both bounds, so clamping alone would let
    // it through to the integer conversion. It becomes 0.
    EXPECT_EQ(toVertexColor(-3, 127.5, 300, std::nan("")), (VertexColor{0, 128, 255, 0}));
}

TEST(quibSpriteSheet, LoadTexturePremultipliesAndReportsMissingFiles) {
    const std::string path = (std::filesystem::temp_directory_path() / "zm_sheet_test.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // Premultiplying scales each channel by alpha / 255: red 255 * 128 / 255 = 128 (0x80) and
    // green 128 * 128 / 255, about 64 (0x40). The checks allow 1 either way for rounding.
    pixels[0] = 0x80FF8000u; // half-transparent orange, straight
    pixels[1] = 0xFF0000FFu; // opaque blue
    pixels[2] = 0x00FFFFFFu; // a transparent pixel keeps no colour
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    quibSpriteSheet sheet;
    ASSERT_TRUE(sheet.loadTexture(path, 2048, 2048));
    sheet.setupTexture();
    ASSERT_NE(sheet.textureImage(), nullptr);
    EXPECT_TRUE(sheet.textureReady());
    // The width is that of the decoded image, not the 2048 passed to loadTexture.
    EXPECT_EQ(sheet.textureWidth(), 3);
    const std::uint32_t p = sheet.textureImage()->pixels[0];
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x80, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x40, 1);
    // At full alpha the scaling changes nothing, so this word must match exactly.
    EXPECT_EQ(sheet.textureImage()->pixels[1], 0xFF0000FFu);
    EXPECT_EQ(sheet.textureImage()->pixels[2], 0u);
    std::filesystem::remove(path);

    std::string error;
    EXPECT_FALSE(sheet.loadTexture("/nonexistent/atlas@2x.png", 2048, 2048, &error));
    EXPECT_NE(error.find("/nonexistent/atlas@2x.png"), std::string::npos);
    EXPECT_EQ(sheet.textureWidth(), 3); // the previous texture stays
}

// Opaque images without an alpha channel and palette images decode to the same words as RGBA ones; a file cut
// short is refused with the reason, and the sheet keeps no texture.
TEST(quibSpriteSheet, LoadTextureReadsPngsWithoutAlphaOrWithAPaletteAndRefusesACutOne) {
    const std::string path = (std::filesystem::temp_directory_path() / "zm_sheet_kinds_test.png").string();
    // Writes the surface to the shared path and loads it back. It frees the surface, so callers
    // must not use it afterwards. The save is checked with EXPECT because ASSERT cannot be used in
    // a function that returns a value.
    const auto load = [&path](SDL_Surface* surface, quibSpriteSheet& sheet, std::string* error) {
        EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return sheet.loadTexture(path, 2048, 2048, error);
    };
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(rgb, nullptr);
    const std::uint8_t rgbBytes[] = {255, 128, 0, 0, 0, 255};
    // One copy is enough because the surface has a single row; with more rows, padding at the end
    // of each would have to be skipped.
    std::memcpy(rgb->pixels, rgbBytes, sizeof rgbBytes);
    quibSpriteSheet opaque;
    ASSERT_TRUE(load(rgb, opaque, nullptr));
    EXPECT_EQ(opaque.textureImage()->pixels, (std::vector<std::uint32_t>{0xFFFF8000u, 0xFF0000FFu}));

    SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(indexed, nullptr);
    const SDL_Color colours[] = {{0, 255, 0, 255}, {10, 20, 30, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
    // The indices run against the palette order, so the expected words come out right only if each
    // pixel is looked up: entry 1 gives 0A141E, entry 0 gives 00FF00.
    static_cast<std::uint8_t*>(indexed->pixels)[0] = 1;
    static_cast<std::uint8_t*>(indexed->pixels)[1] = 0;
    quibSpriteSheet palette;
    ASSERT_TRUE(load(indexed, palette, nullptr));
    EXPECT_EQ(palette.textureImage()->pixels, (std::vector<std::uint32_t>{0xFF0A141Eu, 0xFF00FF00u}));

    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(IMG_SavePNG(whole, path.c_str()), 0);
    SDL_FreeSurface(whole);
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also reaches into the chunk before
    // it.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 20); // no end, part of the pixels
    quibSpriteSheet cut;
    std::string error;
    EXPECT_FALSE(cut.loadTexture(path, 2048, 2048, &error));
    // Finding the prefix at position 0 is a starts-with test. The size check after it makes sure a
    // reason follows.
    EXPECT_EQ(error.rfind("cannot load texture " + path + ": ", 0), 0u) << error;
    EXPECT_GT(error.size(), ("cannot load texture " + path + ": ").size()) << "the reason is missing";
    EXPECT_EQ(cut.textureImage(), nullptr);
    std::filesystem::remove(path);
}

// The start of a PNG: its signature and a header chunk naming the image's size, with nothing after it.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal contains zero bytes, at which a plain string
    // constructor would stop: 8 bytes of signature, 4 of chunk length (13) and 4 of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t n : {width, height}) {
        // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((n >> shift) & 0xFF);
        }
    }
    // Bit depth 8, colour type 6 (RGB with alpha), three zero method bytes and four zero bytes in
    // place of the checksum.
    return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

TEST(quibSpriteSheet, LoadTextureRefusesImagesBeyondTheLargestTextureBeforeDecoding) {
    const std::string path = (std::filesystem::temp_directory_path() / "zm_sheet_header_test.png").string();
    struct Case {
        std::string bytes;
        std::string reason;
    };
    // The files hold no pixel data, so the size in the message can only come from the header. The
    // second case passes in width and exceeds the limit in height by one.
    for (const Case& c : {Case{pngHeader(20000, 20000), "the image is 20000 x 20000 pixels, larger than 4096 x 4096"},
                          Case{pngHeader(64, 4097), "the image is 64 x 4097 pixels, larger than 4096 x 4096"},
                          Case{"GIF89a and the rest of a picture", "not a PNG image"}}) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load.
        std::ofstream(path, std::ios::binary) << c.bytes;
        quibSpriteSheet sheet;
        std::string error;
        EXPECT_FALSE(sheet.loadTexture(path, 2048, 2048, &error));
        EXPECT_EQ(error, "cannot load texture " + path + ": " + c.reason);
        EXPECT_EQ(sheet.textureImage(), nullptr);
    }
    std::filesystem::remove(path);
}

} // namespace
} // namespace zm
