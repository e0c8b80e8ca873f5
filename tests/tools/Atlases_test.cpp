// Checks the atlases that the build generated into the build tree's bundle: the contract between the
// art and the code that looks frames up by name.
#include "AtlasWriter.hpp"
#include "FrameNames.hpp"
#include "core/TableReader.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zm::atlas {
namespace {

// These tests compare the atlas images and frame lists in the built bundle with what the drawing
// code expects. Most tests turn a sheet's list into a map from frame name to rectangles and sizes
// through loadList, then check that map, sometimes against the pixels of the matching image. The
// full-size set is the "_list-hd" list with the "@2x" image; the plain set is the "_list" list
// with the unsuffixed image. Expected names and sizes come from shared headers, the animation and
// level data in the source tree, and a few fixed numbers, so the bundle must be built before the
// tests run.
const std::string kBundle = std::string(ZM_BUNDLE_DIR) + "/zellMorvo_/";

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so loadList reports a missing list as one without its wrapper.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A sheet's frames by name, read back from its generated frame list.
std::map<std::string, PackedFrame> loadList(const std::string& sheet, const std::string& suffix = "_list-hd") {
    const std::string text = readFile(kBundle + "sprite_lists/" + sheet + suffix);
    const size_t open = text.find(kFrameListOpening);
    // Searching backwards finds the last closing text, so an equal sequence inside the table
    // cannot cut it short.
    const size_t close = text.rfind(kFrameListClosing);
    if (open == std::string::npos || close == std::string::npos) {
        // ASSERT macros need a void function, so a bad list is recorded as a non-fatal failure and
        // an empty map goes back to the caller, whose own checks then fail too.
        ADD_FAILURE() << sheet << ": no frame list wrapper";
        return {};
    }
    const size_t start = open + kFrameListOpening.size();
    // Just the table between the wrapper's two halves is parsed; the list is never run as a
    // script.
    const ReadResult read = readTableLiteral(std::string_view(text).substr(start, close - start));
    if (!read) {
        ADD_FAILURE() << sheet << ": " << read.error;
        return {};
    }
    const auto rect = [](const Value& v) {
        return PixelRect{v["x"].asInt(), v["y"].asInt(), v["width"].asInt(), v["height"].asInt()};
    };
    std::map<std::string, PackedFrame> frames;
    const Value& list = read.text->value["frames"];
    // Lists read from a table count from 1, so the last index is length() itself.
    for (size_t i = 1; i <= list.length(); ++i) {
        const Value& v = list.at(i);
        PackedFrame f{std::string(v["name"].asText()),
                      rect(v["spriteColorRect"]),
                      rect(v["textureRect"]),
                      v["spriteSourceSize"]["width"].asInt(),
                      v["spriteSourceSize"]["height"].asInt(),
                      v["spriteTrimmed"].asBool()};
        // A repeated name replaces the earlier frame, so the map's size counts distinct names, not
        // list entries.
        frames[f.name] = f;
    }
    return frames;
}

TEST(Atlases, EverySheetIsA2048ImageWithFramesInsideItAndApart) {
    for (const std::string& sheet : sheetNames()) {
        const std::string png = kBundle + "assets/" + sheet + "@2x.png";
        cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
        // Cairo returns an error surface rather than null when loading fails, so the status has to
        // be checked before sizes or pixels are used.
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << png;
        EXPECT_EQ(cairo_image_surface_get_width(image), 2048) << sheet;
        EXPECT_EQ(cairo_image_surface_get_height(image), 2048) << sheet;
        cairo_surface_destroy(image);

        const auto frames = loadList(sheet);
        ASSERT_FALSE(frames.empty()) << sheet;
        std::vector<PixelRect> placed;
        for (const auto& [name, f] : frames) {
            const PixelRect& t = f.textureRect;
            // One pixel stays free on each side for the extruded ring. A frame 45 wide at x = 2002
            // ends at 2047, which leaves column 2047, the image's last, for its ring.
            EXPECT_TRUE(t.x >= 1 && t.y >= 1 && t.x + t.width <= 2047 && t.y + t.height <= 2047)
                << sheet << " " << name;
            // The packed rectangle has the size of the trimmed part of the source picture: frames
            // are neither scaled nor rotated in the sheet.
            EXPECT_EQ(t.width, f.colorRect.width) << name;
            EXPECT_EQ(t.height, f.colorRect.height) << name;
            EXPECT_LE(f.colorRect.x + f.colorRect.width, f.sourceWidth) << name;
            EXPECT_LE(f.colorRect.y + f.colorRect.height, f.sourceHeight) << name;
            // With the one-pixel extrusion around each, no two frames may touch.
            const PixelRect grown{t.x - 1, t.y - 1, t.width + 2, t.height + 2};
            // Both rectangles include their rings, so neighbours need two pixels between them: a
            // frame at x = 2, 10 wide, grows to columns 1 to 12, and the next one beside it can
            // start at 14 at the earliest.
            for (const PixelRect& other : placed) {
                EXPECT_FALSE(grown.overlaps(other)) << sheet << " " << name;
            }
            placed.push_back(grown);
        }
    }
}

// The plain set is packed on its own from the same frames at half size, an odd size rounding up.
TEST(Atlases, EverySheetHasAHalfSizeSetOfTheSameFrames) {
    for (const std::string& sheet : sheetNames()) {
        cairo_surface_t* image = cairo_image_surface_create_from_png((kBundle + "assets/" + sheet + ".png").c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << sheet;
        EXPECT_EQ(cairo_image_surface_get_width(image), 1024) << sheet;
        EXPECT_EQ(cairo_image_surface_get_height(image), 1024) << sheet;
        cairo_surface_destroy(image);
        const auto full = loadList(sheet);
        const auto plain = loadList(sheet, "_list");
        // Equal counts, together with every full-size name being found in the plain list, mean
        // that the two sets hold exactly the same names.
        ASSERT_EQ(plain.size(), full.size()) << sheet;
        for (const auto& [name, f] : full) {
            ASSERT_TRUE(plain.contains(name)) << sheet << " " << name;
            const PackedFrame& half = plain.at(name);
            EXPECT_EQ(half.sourceWidth, (f.sourceWidth + 1) / 2) << name;
            EXPECT_EQ(half.sourceHeight, (f.sourceHeight + 1) / 2) << name;
            EXPECT_LE(half.textureRect.x + half.textureRect.width, 1023) << name;
            EXPECT_LE(half.textureRect.y + half.textureRect.height, 1023) << name;
        }
    }
    // The loop only compares the sets with each other; this pins one real size. Since (101 + 1) /
    // 2 and (102 + 1) / 2 both give 51, the full frame is 101 or 102 wide.
    EXPECT_EQ(loadList("enemies", "_list").at("alien_hit_1.png").sourceWidth, 51);
}

TEST(Atlases, OverlaysAreOneWholeTextureAtTheCorner) {
    for (const auto& [sheet, frame] : {std::pair{"overlayone", "cardboard.png"}, {"overlaytwo", "texture.png"}}) {
        for (const auto& [suffix, size] : {std::pair{"_list-hd", 512}, {"_list", 256}}) {
            const auto frames = loadList(sheet, suffix);
            ASSERT_EQ(frames.size(), 1u) << sheet;
            const PackedFrame& f = frames.at(frame);
            EXPECT_FALSE(f.trimmed) << sheet;
            // The offset of 2 is the same in both sets; only the size halves.
            EXPECT_EQ(f.textureRect, (PixelRect{2, 2, size, size})) << sheet << suffix;
        }
    }
    const auto ui = loadList("ui");
    // The names are a character code followed by the font's suffix, such as "100_futura_30.png".
    for (const std::string font : {"_futura_30.png", "_futura_40.png"}) {
        for (int code = 100; code <= 103; ++code) {
            EXPECT_TRUE(ui.contains(std::to_string(code) + font)) << code << font;
        }
    }
}

TEST(Atlases, ImagePixelsAreWhereTheListSays) {
    const auto tiles = loadList("tiles");
    ASSERT_TRUE(tiles.contains("white.png"));
    const PixelRect& white = tiles.at("white.png").textureRect;
    cairo_surface_t* image = cairo_image_surface_create_from_png((kBundle + "assets/tiles@2x.png").c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Rows are stride bytes apart, which may exceed width * 4. Each pixel is a native-endian
    // 32-bit word with alpha in its top byte.
    const auto pixel = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4); };
    // Opaque white across the frame and its extruded ring; the image's corner, outside every frame, is clear.
    for (const auto& [x, y] : {std::pair{white.x, white.y},
                               {white.x + white.width / 2, white.y + white.height / 2},
                               {white.x - 1, white.y - 1},
                               {white.x + white.width, white.y + white.height}}) {
        // For a frame at x = 10, 4 wide, x - 1 is 9 and x + width is 14: the ring columns on
        // either side of 10 to 13.
        EXPECT_EQ(pixel(x, y), 0xffffffffu) << x << "," << y;
    }
    // The shift leaves just the alpha byte.
    EXPECT_EQ(pixel(0, 0) >> 24, 0u);
    cairo_surface_destroy(image);
}

TEST(Atlases, BackdropLayersHaveTheLoadersRectangles) {
    // Each sheet is loaded once, when its first layer comes up, and its frame count is checked
    // then.
    std::map<std::string, std::map<std::string, PackedFrame>> sheets;
    for (const BackdropFrame& expected : backdropFrames()) {
        if (!sheets.contains(expected.sheet)) {
            sheets[expected.sheet] = loadList(expected.sheet);
            EXPECT_EQ(sheets[expected.sheet].size(), 3u) << expected.sheet;
        }
        const auto& frames = sheets[expected.sheet];
        ASSERT_TRUE(frames.contains(expected.name)) << expected.name;
        const PackedFrame& f = frames.at(expected.name);
        EXPECT_EQ(f.colorRect, expected.colorRect) << f.name;
        EXPECT_EQ(f.textureRect, (PixelRect{expected.textureX, expected.textureY, expected.colorRect.width,
                                            expected.colorRect.height}))
            << f.name;
        EXPECT_EQ(f.sourceWidth, kBackdropWidth) << f.name;
        EXPECT_EQ(f.sourceHeight, kBackdropHeight) << f.name;
        // A layer counts as trimmed exactly when its rectangle is not the whole backdrop.
        EXPECT_EQ(f.trimmed, !(expected.colorRect == PixelRect{0, 0, kBackdropWidth, kBackdropHeight})) << f.name;
    }
}

TEST(Atlases, EveryLookedUpFrameExists) {
    const auto tiles = loadList("tiles");
    for (const std::string& name : tilesFrameNames()) {
        EXPECT_TRUE(tiles.contains(name)) << "tiles lacks " << name;
    }
    const auto enemies = loadList("enemies");
    const std::vector<std::string> animated = animationFrameNames(std::string(ZM_SOURCE_DIR) + "/bundle");
    // Without a lower bound, an empty list of animation names would let the loop below pass while
    // checking nothing.
    EXPECT_GT(animated.size(), 100u);
    for (const std::string& name : animated) {
        EXPECT_TRUE(enemies.contains(name)) << "enemies lacks " << name;
    }
    for (const std::string& name : enemyProjectileNames()) {
        EXPECT_TRUE(enemies.contains(name)) << "enemies lacks " << name;
    }
    for (const std::string& name : alienFrameNames()) {
        ASSERT_TRUE(enemies.contains(name)) << name;
        // This is the untrimmed size, so it holds however much of the picture was cut away for
        // packing.
        EXPECT_EQ(enemies.at(name).sourceWidth, kAlienFrameSize) << name;
        EXPECT_EQ(enemies.at(name).sourceHeight, kAlienFrameSize) << name;
    }
}

// Each glyph keeps its whole cell height, so every glyph of a line starts at the line's top and the drawing
// snaps them all alike; letters then sit on one baseline, and descenders reach one line below it.
TEST(Atlases, GlyphsKeepTheirCellHeightAndLettersShareABaseline) {
    for (const auto& [suffix, cell] :
         {std::pair{std::string("_list-hd"), kGlyphHeight}, {"_list", (kGlyphHeight + 1) / 2}}) {
        const auto tiles = loadList("tiles", suffix);
        for (int code = kFirstGlyph; code <= kLastGlyph; ++code) {
            // A missing glyph makes at() throw, which also fails the test.
            const PackedFrame& glyph = tiles.at(glyphName(code));
            EXPECT_EQ(glyph.colorRect.y, 0) << code << suffix;
            EXPECT_EQ(glyph.colorRect.height, cell) << code << suffix;
        }
    }
    const auto tiles = loadList("tiles");
    cairo_surface_t* image = cairo_image_surface_create_from_png((kBundle + "assets/tiles@2x.png").c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The highest and the lowest row of the glyph that hold mostly opaque ink: antialiased overshoot does not
    // count.
    const auto inkRows = [&](char c) {
        const PixelRect& t = tiles.at(glyphName(c)).textureRect;
        // Rows count from the frame's top, which is the cell's top because the height is
        // untrimmed, so they compare between glyphs. A glyph without ink stays at -1, -1.
        std::pair<int, int> rows{-1, -1};
        for (int y = 0; y < t.height; ++y) {
            for (int x = 0; x < t.width; ++x) {
                // Byte 3 of a pixel is its alpha on a little-endian machine; above 127 is at least
                // half opaque.
                if (data[(t.y + y) * stride + (t.x + x) * 4 + 3] > 127) {
                    // The first row is set once and the second moves on with each inked row: ink
                    // in rows 8 to 10 gives {8, 8}, {8, 9}, then {8, 10}.
                    rows = {rows.first < 0 ? y : rows.first, y};
                    break;
                }
            }
        }
        return rows;
    };
    const int baseline = inkRows('x').second;
    const int descender = inkRows('p').second;
    const int capitals = inkRows('H').first;
    // The two reference rows must be well apart, or the one-row tolerance below could not tell a
    // descender from a letter on the baseline.
    EXPECT_GT(descender, baseline + 4);
    for (const char c : std::string("replayHamburgefonstivwxzEFHILTXNVW0123456789")) {
        const bool descends = std::string("gpqy").find(c) != std::string::npos;
        EXPECT_NEAR(inkRows(c).second, descends ? descender : baseline, 1) << "'" << c << "'";
    }
    // Round capitals such as C, O and S are not in this list.
    for (const char c : std::string("ABEHIMNTVWXZ")) {
        EXPECT_NEAR(inkRows(c).first, capitals, 1) << "'" << c << "'";
    }
    cairo_surface_destroy(image);
}

// Widths that the text layout depends on: glyph cells, the title's wrap and the level names.
TEST(Atlases, GlyphsLetTheTitleAndLevelNamesFitAtEveryWindowWidth) {
    const auto tiles = loadList("tiles");
    // Asserting every glyph first lets the at() calls below rely on finding theirs.
    for (int code = kFirstGlyph; code <= kLastGlyph; ++code) {
        ASSERT_TRUE(tiles.contains(glyphName(code))) << code;
        EXPECT_EQ(tiles.at(glyphName(code)).sourceHeight, kGlyphHeight) << code;
    }
    const auto advance = [&](const std::string& text) {
        int sum = 0;
        for (const char c : text) {
            // Text advances by untrimmed cell widths, and a space takes the width of an X.
            sum += c == ' ' ? tiles.at(glyphName('X')).sourceWidth : tiles.at(glyphName(c)).sourceWidth;
        }
        return sum;
    };
    std::vector<std::string> levelNames;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZM_SOURCE_DIR) + "/bundle/zellMorvo_/assets/levelData")) {
        if (entry.path().filename().string().starts_with("level_data_")) {
            const ReadResult read = readTableLiteral(readFile(entry.path().string()));
            ASSERT_TRUE(read) << entry.path() << ": " << read.error;
            levelNames.emplace_back(read.text->value["name"].asText());
        }
    }
    // With no names, the fitting loop would pass without testing one.
    ASSERT_FALSE(levelNames.empty());
    // The window widths of the settings screen, and a wide desktop.
    for (const double width : {800.0, 1024.0, 1280.0, 1600.0, 1920.0, 2560.0}) {
        // Pixels per layout unit on a 320-unit-wide screen: 800 gives 2.5. It scales both sides of
        // the comparisons below, so they come down to fixed limits on the glyph widths: under 120
        // for the first word and under 640 for the whole title.
        const double r = width / 320;
        // The title wraps in a 60-unit block: its first word with the space before it fits there, so the
        // title stands on one line at every width.
        EXPECT_LT(advance(" Zell") * r * 0.5, 60 * r) << width;
        // Drawn on one line, the whole title still fits the screen.
        EXPECT_LT(advance(" Zell  Morvo ") * r * 0.5, width) << width;
        for (const std::string& name : levelNames) {
            // The extra factor of 0.6 raises the limit for a level name to about 1066 glyph
            // pixels.
            EXPECT_LT(advance(name) * 0.6 * r * 0.5, width) << name << " at " << width;
        }
    }
}

} // namespace
} // namespace zm::atlas
