/*
 * Checks how text becomes glyph boxes on one line and how longer text is wrapped into a stack of
 * such lines. A single line places one sub-object per visible glyph and takes its size from them.
 * A block measures words to decide its breaks, then builds a line object for each row. The
 * expected numbers rest on the fixture font's cell sizes and on the screen scale, so each case
 * builds its own runtime before any text.
 */
#include "objects/StringObject.hpp"

#include "objects/MultilineString.hpp"
#include "objects/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace zm {
namespace {

using test::WidgetRuntime;

struct GlyphBox {
    double x, y, w, h;
    bool operator==(const GlyphBox&) const = default;
};

// Spaces and bytes without a glyph leave no sub-object, so the result can be shorter than the
// text.
std::vector<GlyphBox> boxes(const StringObject& text) {
    std::vector<GlyphBox> out;
    for (const auto& sub : text.subs) {
        out.push_back({sub->pos.x, sub->pos.y, sub->w, sub->h});
    }
    return out;
}

TEST(StringObject, LaysOutOneLineFromGlyphs) {
    // Glyphs at r_scale 2: A is 10 wide (drawn 8 x 16 at +1, +2), B 10, X (a space) 6.
    struct Case {
        const char* text;
        double multiplier;
        std::vector<GlyphBox> glyphs;
        double w, h;
        const char* console;
    };
    // The width runs to the right edge of a final glyph as drawn: "\x01A" gives 109 - 100 = 9, and
    // a doubled "A" gives 118 - 100 = 18. When an unknown byte follows the "A", its full cell of
    // 10 counts. A trailing space adds nothing. The literal is split after \x01 because the "A"
    // would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"AB", 1, {{101, 52, 8, 16}, {110, 50, 10, 20}}, 20, 20, ""},
        {"A B", 1, {{101, 52, 8, 16}, {116, 50, 10, 20}}, 26, 20, ""},
        {"AB ", 1, {{101, 52, 8, 16}, {110, 50, 10, 20}}, 20, 20, ""},
        {"A\x01", 1, {{101, 52, 8, 16}}, 10, 20, "missing char: 1_market_deco_60.png\n"},
        {"\x01"
         "A",
         1,
         {{101, 52, 8, 16}},
         9,
         20,
         "missing char: 1_market_deco_60.png\n"},
        {"A", 2, {{102, 54, 16, 32}}, 18, 40, ""},
        {"", 1, {}, 0, 0, ""},
        {" ", 1, {}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        WidgetRuntime scene;
        testing::internal::CaptureStdout();
        StringObject text(100, 50, c.text, std::string(kDefaultFont), c.multiplier);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << '"' << c.text << '"';
        EXPECT_EQ(boxes(text), c.glyphs) << '"' << c.text << '"';
        EXPECT_EQ(text.w, c.w) << '"' << c.text << '"';
        EXPECT_EQ(text.h, c.h) << '"' << c.text << '"';
    }
}

TEST(StringObject, MultiplierFollowsTheScreenScale) {
    WidgetRuntime scene(800, 600); // r_scale 2.5
    StringObject text(0, 0, "B", std::string(kDefaultFont), 0.4);
    // Fonts are sized for a screen scale of 2, so the factor is 0.4 x 2.5 / 2 = 0.5, and the
    // 10-wide "B" becomes 5.
    EXPECT_DOUBLE_EQ(text.multiplier, 0.5);
    EXPECT_DOUBLE_EQ(text.w, 5.0);
}

TEST(StringObject, DirectWritesOfPositionAndTintApplyOnTheNextUpdate) {
    WidgetRuntime scene;
    StringObject text(100, 50, "AB");
    text.pos = Vec2(10, 5);
    text.tint->r = 0;
    text.update();
    EXPECT_EQ(boxes(text).front(), (GlyphBox{11, 7, 8, 16}));
    EXPECT_EQ(text.subs.back()->tint, text.tint) << "glyphs share the string's tint";
    testing::internal::CaptureStdout(); // the fixture font has no digits
    text.setValue(42.0);
    // A whole number is shown without a decimal part.
    EXPECT_EQ(text.string, "42");
    text.setValue(0.5);
    EXPECT_EQ(text.string, "0.5");
    testing::internal::GetCapturedStdout();
}

TEST(StringObject, GlyphsShareScrollFactorAndDrawStretched) {
    WidgetRuntime scene;
    scene.camera().scroll = {100, 0};
    StringObject text(120, 0, "B");
    // A zero factor cancels the camera's scroll; with the full scroll of 100 the glyph would land
    // at 20.
    text.setScrollFactor(std::make_shared<Vec2>(0, 0));
    text.draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    EXPECT_EQ(scene.corner(0, kTopLeft).x, 120.0f) << "fixed on screen whatever the scroll";
}

TEST(StringObject, ATrimmedGlyphFillsItsOwnBoxOnce) {
    WidgetRuntime scene;
    StringObject text(10, 40, "A"); // 'A' is 8 x 16 of a 10 x 20 cell, 1 in and 2 down
    text.draw();
    ASSERT_EQ(scene.queuedTiles(), 1u);
    // The glyph object already sits at the trimmed place, 10 + 1 and 40 + 2, and measures 8 x 16.
    // Adding the trim again while drawing would shift it to 12.
    EXPECT_EQ(scene.corner(0, kTopLeft).x, 11.0f);
    EXPECT_EQ(scene.corner(0, kTopLeft).y, 42.0f);
    EXPECT_EQ(scene.corner(0, kBottomRight).x, 19.0f) << "the trim is not applied a second time";
    EXPECT_EQ(scene.corner(0, kBottomRight).y, 58.0f);
}

/// The lines a block wraps the text into at r_scale 2, multiplier 1.
std::vector<std::string> wrapped(const MultilineString& block) {
    std::vector<std::string> out;
    for (const auto& member : block.lines->members) {
        // The unchecked cast relies on a block putting nothing but StringObjects into its lines.
        out.push_back(static_cast<const StringObject&>(*member).string);
    }
    return out;
}

TEST(MultilineString, WrapsGreedilyAndEndsEveryLineWithASpace) {
    // Words of three letters are 30 wide, a separator 6.
    struct Case {
        const char* what;
        const char* text;
        double width;
        std::vector<std::string> lines;
        double h;
        const char* console;
    };
    // At width 35, "AAA BBB" needs 30 + 6 + 30 = 66, so "BBB" starts a new line, while "CCC" joins
    // it unmeasured as the last word. At width 45, the leading space plus "AAAA" needs 46, so the
    // space stays behind on a line that adds no height.
    const Case cases[] = {
        {"room for one word: the last word is never measured", "AAA BBB CCC", 35, {"AAA ", "BBB CCC "}, 40, ""},
        {"everything fits", "AAA BBB CCC", 200, {"AAA BBB CCC "}, 20, ""},
        {"a last word wider than the width ends the line", "A BBBBBBBB", 35, {"A BBBBBBBB "}, 20, ""},
        {"a newline wraps like a space", "AA\nBB", 100, {"AA BB "}, 20, ""},
        {"a leading space keeps its own line when the word then fails", " AAAA BB", 45, {" ", "AAAA BB "}, 20, ""},
        {"a glyph-less byte is dropped",
         "A\x01"
         "A B",
         100,
         {"AA B "},
         20,
         ""},
        {"a word too long on its own stops the wrap", "AAAAAAAA B", 35, {}, 0, "AAAAAAAA is too long. Hyphenate.\n"},
        {"an empty text lays out as nothing", "", 35, {}, 0, ""},
    };
    for (const Case& c : cases) {
        WidgetRuntime scene;
        testing::internal::CaptureStdout();
        MultilineString block(0, 0, c.width, c.text);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.console) << c.what;
        EXPECT_EQ(wrapped(block), c.lines) << c.what;
        EXPECT_EQ(block.h, c.h) << c.what << ": a line of only a space has no height";
    }
}

TEST(MultilineString, MeasuresAtTheScaleItDrawsAt) {
    // Twice the screen scale and twice the width wrap alike, at scale four too.
    for (const auto& [width, height, wrapWidth] : {std::tuple(640, 480, 45.0), std::tuple(1280, 960, 90.0)}) {
        WidgetRuntime scene(width, height);
        EXPECT_EQ(wrapped(MultilineString(0, 0, wrapWidth, "AA BB CC")), std::vector<std::string>({"AA ", "BB CC "}))
            << width;
    }
}

TEST(MultilineString, TooLongFirstWordCommitsAnEmptyLineBeforeGivingUp) {
    WidgetRuntime scene;
    MultilineString block(0, 0, 35, "AAA BBB C");
    // Writing the string does not wrap it again; createLines does. It returns the word that cannot
    // fit, here 80 wide against 35.
    block.string = "AAAAAAAA B";
    EXPECT_EQ(block.createLines(), "AAAAAAAA");
    EXPECT_EQ(wrapped(block), std::vector<std::string>({"AAA ", "BBB C "})) << "the previous lines stay";
}

TEST(MultilineString, LinesStackByLineHeightAndCentre) {
    WidgetRuntime scene;
    MultilineString block(10, 100, 35, "AAA BBB CCC", std::string(kDefaultFont), 1.0, 1.5);
    const auto& first = static_cast<const StringObject&>(*block.lines->members[0]);
    const auto& second = static_cast<const StringObject&>(*block.lines->members[1]);
    // The spacing factor of 1.5 stretches the step between lines, 100 + 20 x 1.5 = 130, but not
    // the reported height, which stays 2 x 20.
    EXPECT_EQ(second.pos.y, 130.0);
    EXPECT_EQ(block.h, 40.0);
    block.center();
    EXPECT_EQ(first.pos.x, 10 + 35 / 2.0 - first.w / 2.0);
    EXPECT_EQ(second.pos.y, 130.0);
}

TEST(MultilineString, FirstSetPositionMovesByTheFullAmount) {
    WidgetRuntime scene;
    MultilineString block(5, 0, 100, "AB");
    const auto& line = static_cast<const StringObject&>(*block.lines->members[0]);
    // Before any update, the first call shifts the lines by the whole position, 5 + 10 = 15. The
    // next one shifts them by the difference from the last, (10, 7), which gives (25, 7).
    block.setPosition(10, 0);
    EXPECT_EQ(line.pos.x, 15.0);
    block.setPosition(20, 7);
    EXPECT_EQ(line.pos, Vec2(25, 7));
}

TEST(MultilineString, UpdateKeepsAnUnplacedBlockWhereItWasBuilt) {
    WidgetRuntime scene;
    MultilineString block(5, 30, 100, "AB");
    const auto& line = static_cast<const StringObject&>(*block.lines->members[0]);
    // The first update takes the built position as its reference and moves nothing. The later
    // write of 40 then shifts the line by 40 - 30 = 10, not by the full 40.
    block.update();
    EXPECT_EQ(line.pos, Vec2(5, 30));
    block.pos.y = 40; // a tween writes pos directly
    block.update();
    EXPECT_EQ(line.pos, Vec2(5, 40));
}

} // namespace
} // namespace zm
