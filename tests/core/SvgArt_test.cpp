/*
 * Feeds small SVG texts to readSvgArt and checks the quads and named boxes that come back. Most of
 * the behaviour sits in one table of cases: each body is wrapped by svg(), read, and compared by
 * quad count, first quad and complete box map. Separate tests cover colours and smoothing, box
 * scaling, the search for the svg element, and very deep nesting. A shape that can't be used is
 * dropped while the art still loads, whereas text without an svg element, or cut off inside a tag,
 * gives no art.
 */
#include "core/SvgArt.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zm {

namespace {

// Adds the XML declaration and a single svg root, so a case spells out just the elements it is
// about.
std::string svg(const std::string& body) {
    return "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>";
}

using Boxes = std::map<std::string, IdBox>;

// One input with its expected result. Corners left empty are not compared, but boxes always are,
// so a case that leaves them out demands that no box is made.
struct ArtCase {
    const char* what;
    std::string body;
    std::size_t quads;
    // On a scale of 0 to 255 and not rounded: opacity 0.5 gives 127.5.
    double alpha = 255.0;                ///< of the first quad
    std::optional<Corners> corners = {}; ///< of the first quad
    Boxes boxes = {};
};

// With the sizes equal, finding every expected id also proves that there is no extra one. A failed
// ASSERT leaves this function but not its caller, which goes on to its next case.
void expectBoxesEqual(const Boxes& actual, const Boxes& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (const auto& [id, box] : expected) {
        const auto found = actual.find(id);
        // Has to stop here, because the lines below dereference found.
        ASSERT_NE(found, actual.end()) << what << ": no box \"" << id << "\"";
        EXPECT_DOUBLE_EQ(found->second.minX, box.minX) << what << " " << id;
        EXPECT_DOUBLE_EQ(found->second.minY, box.minY) << what << " " << id;
        EXPECT_DOUBLE_EQ(found->second.maxX, box.maxX) << what << " " << id;
        EXPECT_DOUBLE_EQ(found->second.maxY, box.maxY) << what << " " << id;
    }
}

// Corners run top left, top right, bottom left, bottom right, with y growing downwards, so the
// unit rect moved by 10, 20 ends at 11, 21. A polygon lists its points around the outline instead,
// so its last two points swap places in this order.
const Corners kUnitAt10_20 = {Point{10, 20}, {11, 20}, {10, 21}, {11, 21}};
const Corners kUnitAt0 = {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}};

} // namespace

TEST(SvgArt, ReadsTheSubsetItKnows) {
    // Boxes are min x, min y, max x, max y: centre 50, 50 with radius 10 gives 40, 40, 60, 60.
    // Shapes without an id of their own widen the box of their group, so rects reaching from 0, 0
    // to 5, 5 and from 10, 2 to 15, 10 give 0, 0, 15, 10. The group ids window_1_ and window_2_
    // both shorten to window and so share one box, while textarea stays whole.
    const ArtCase cases[] = {
        {"group opacity replaces the shape's",
         "<g opacity=\"0.2\"><rect fill=\"#ff0000\" opacity=\"0.5\" width=\"1\" height=\"1\"/></g>", 1, 51.0},
        {"an outer group's opacity stops at an inner group",
         "<g opacity=\"0.5\"><g><rect fill=\"#ff0000\" width=\"1\" height=\"1\"/></g></g>", 1, 255.0},
        {"a shape's own opacity", "<rect opacity=\"0.5\" width=\"1\" height=\"1\"/>", 1, 127.5},
        {"circle box", "<circle id=\"c\" cx=\"50\" cy=\"50\" r=\"10\"/>", 1, 255.0,
         Corners{Point{40, 40}, {60, 40}, {40, 60}, {60, 60}}, Boxes{{"c", {40, 40, 60, 60}}}},
        {"ellipse box", "<ellipse id=\"e\" cx=\"10\" cy=\"10\" rx=\"4\" ry=\"2\"/>", 1, 255.0, std::nullopt,
         Boxes{{"e", {6, 8, 14, 12}}}},
        {"a rect's missing values are 0 and other shapes' attributes are not read",
         "<rect id=\"r\" r=\"9\" rx=\"9\" cx=\"9\" width=\"3\"/><circle id=\"c\" rx=\"9\" ry=\"9\" r=\"1\"/>", 2, 255.0,
         std::nullopt, Boxes{{"r", {0, 0, 3, 0}}, {"c", {-1, -1, 1, 1}}}},
        {"two rects of one group share its box",
         "<g id=\"textarea\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"5\"/>"
         "<rect x=\"10\" y=\"2\" width=\"5\" height=\"8\"/></g>",
         2, 255.0, std::nullopt, Boxes{{"textarea", {0, 0, 15, 10}}}},
        {"a shape's own id wins over its group's",
         "<g id=\"panel\"><rect id=\"button\" width=\"2\" height=\"2\"/><rect x=\"4\" width=\"2\" height=\"2\"/></g>",
         2, 255.0, std::nullopt, Boxes{{"button", {0, 0, 2, 2}}, {"panel", {4, 0, 6, 2}}}},
        {"matrix moves the shape", "<rect width=\"1\" height=\"1\" transform=\"matrix(1 0 0 1 10 20)\"/>", 1, 255.0,
         kUnitAt10_20},
        {"matrix with commas is not read", "<rect width=\"1\" height=\"1\" transform=\"matrix(1,0,0,1,10,20)\"/>", 1,
         255.0, kUnitAt0},
        {"other transforms are not read", "<rect width=\"1\" height=\"1\" transform=\"translate(10 20)\"/>", 1, 255.0,
         kUnitAt0},
        {"enclosing groups' transforms are not applied",
         "<g transform=\"matrix(1 0 0 1 10 20)\"><rect width=\"1\" height=\"1\"/></g>", 1, 255.0, kUnitAt0},
        {"polygon points run around the quad", "<polygon points=\" 0,0 4,0 4,3 0,3 \"/>", 1, 255.0,
         Corners{Point{0, 0}, {4, 0}, {0, 3}, {4, 3}}},
        {"polygon's box goes to its group only", "<g id=\"roof\"><polygon id=\"p\" points=\"0,0 4,0 4,3 0,3\"/></g>", 1,
         255.0, std::nullopt, Boxes{{"roof", {0, 0, 4, 3}}}},
        {"polygon with five points", "<polygon points=\"0,0 4,0 4,3 2,5 0,3\"/>", 0},
        {"group ids lose their last three characters",
         "<g id=\"window_1_\"><rect width=\"1\" height=\"1\"/></g><g id=\"window_2_\"><rect x=\"5\" width=\"1\" "
         "height=\"1\"/></g>",
         2, 255.0, std::nullopt, Boxes{{"window", {0, 0, 6, 1}}}},
        {"a shape's own id ending in _ is kept", "<rect id=\"door_1_\" width=\"1\" height=\"1\"/>", 1, 255.0,
         std::nullopt, Boxes{{"door_1_", {0, 0, 1, 1}}}},
        {"no colour, no shape", "<rect fill=\"none\" id=\"r\" width=\"1\" height=\"1\"/>", 0},
        {"a gradient is no colour", "<rect fill=\"url(#g)\" width=\"1\" height=\"1\"/>", 0},
        {"unsupported elements are ignored",
         "<path d=\"M0 0L1 1\"/><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/><text>hi</text><defs><rect "
         "width=\"1\"/></defs>",
         0},
        // Malformed content: the bad part is skipped, never read out of range.
        {"fill red", "<rect fill=\"red\" width=\"1\" height=\"1\"/>", 0},
        {"fill #fff", "<rect fill=\"#fff\" width=\"1\" height=\"1\"/>", 0},
        {"fill with a bad digit", "<rect fill=\"#12345g\" width=\"1\" height=\"1\"/>", 0},
        {"matrix of five numbers", "<rect width=\"1\" height=\"1\" transform=\"matrix(1 0 0 1 10)\"/>", 1, 255.0,
         kUnitAt0},
        {"matrix of seven numbers", "<rect width=\"1\" height=\"1\" transform=\"matrix(1 0 0 1 10 20 3)\"/>", 1, 255.0,
         kUnitAt0},
        {"matrix without a parenthesis", "<rect width=\"1\" height=\"1\" transform=\"matrix\"/>", 1, 255.0, kUnitAt0},
        {"matrix with a word", "<rect width=\"1\" height=\"1\" transform=\"matrix(1 0 0 one 10 20)\"/>", 1, 255.0,
         kUnitAt0},
        {"polygon point without a comma", "<polygon points=\"0,0 4,0 43 0,3\"/>", 0},
        {"polygon point with a word", "<polygon points=\"0,0 4,0 4,x 0,3\"/>", 0},
        {"polygon without points", "<polygon/>", 0},
        {"group id a_ keeps the outer id", "<g id=\"outer\"><g id=\"a_\"><rect width=\"1\" height=\"1\"/></g></g>", 1,
         255.0, std::nullopt, Boxes{{"outer", {0, 0, 1, 1}}}},
        {"group id _ alone names no box", "<g id=\"_\"><rect width=\"1\" height=\"1\"/></g>", 1},
        {"opacity 3 is not read", "<rect opacity=\"3\" width=\"1\" height=\"1\"/>", 1, 255.0},
        {"group opacity -1 is not read", "<g opacity=\"-1\"><rect opacity=\"0.2\" width=\"1\" height=\"1\"/></g>", 1,
         51.0},
        {"a length that is not a number", "<rect x=\"ten\" width=\"1\" height=\"1\"/>", 0},
        {"a length with a unit", "<circle cx=\"5px\" cy=\"5\" r=\"1\"/>", 0},
        {"an infinite length", "<rect x=\"inf\" width=\"1\" height=\"1\"/>", 0},
        {"a coordinate far outside any art", "<rect x=\"1e12\" width=\"1\" height=\"1\"/>", 0},
        {"a length that overflows once transformed",
         "<rect x=\"1e308\" width=\"1\" height=\"1\" transform=\"matrix(10 0 0 1 0 0)\"/>", 0},
    };
    for (const ArtCase& c : cases) {
        const std::optional<SvgArt> art = readSvgArt(svg(c.body));
        ASSERT_TRUE(art) << c.what;
        // Must end the test on a mismatch, since quads[0] below would be out of range if a case
        // expects a quad and gets none.
        ASSERT_EQ(art->quads.size(), c.quads) << c.what;
        if (c.quads > 0) {
            EXPECT_DOUBLE_EQ(art->quads[0].color.a, c.alpha) << c.what;
            if (c.corners) {
                EXPECT_EQ(art->quads[0].corners, *c.corners) << c.what;
            }
        }
        // Runs for cases with no quads too, so a dropped shape must not leave its box behind: the
        // rect with fill none has the id r, yet the box map has to be empty.
        expectBoxesEqual(art->id, c.boxes, c.what);
    }
}

// The shapes become quads 0 to 3 in document order. Hex digits count in either case, so #1a2B3c
// gives 0x1a, 0x2b, 0x3c. The white in smoothWhite is not the fill colour: quad 0 is filled with
// that blue and is smoothed all the same, while the circle, which has its own sprite, is not.
TEST(SvgArt, ColoursSpritesAndSmoothing) {
    const std::optional<SvgArt> art = readSvgArt(svg("<rect fill=\"#1a2B3c\" width=\"1\" height=\"1\"/>"
                                                     "<rect width=\"1\" height=\"1\"/>"
                                                     "<circle r=\"1\"/><polygon points=\"0,0 1,0 1,1 0,1\"/>"),
                                                 {.smoothWhite = true});
    ASSERT_TRUE(art);
    // The checks below index up to quads[3], so a wrong count has to stop the test here.
    ASSERT_EQ(art->quads.size(), 4u);
    EXPECT_EQ(art->quads[0].color, quibColor(0x1a, 0x2b, 0x3c, 255));
    EXPECT_EQ(art->quads[1].color, quibColor(0, 0, 0, 255)) << "a shape without fill is black";
    EXPECT_EQ(art->quads[2].sprite, SvgSprite::circle);
    EXPECT_FALSE(art->quads[2].smooth) << "only white quads are smoothed";
    EXPECT_TRUE(art->quads[0].smooth);
    EXPECT_TRUE(art->quads[3].smooth);
}

TEST(SvgArt, ScalingMultipliesEveryBoxValue) {
    std::optional<SvgArt> art = readSvgArt(svg("<circle id=\"c\" cx=\"50\" cy=\"50\" r=\"10\"/>"));
    ASSERT_TRUE(art);
    // Changes the art in place. The factor is 2, so 40 to 60 becomes 80 to 120: the box doubles in
    // size and also moves away from the origin.
    scaleBoxes(*art, 0.5 * 4.0);
    expectBoxesEqual(art->id, {{"c", {80, 80, 120, 120}}}, "r_scale 4");
}

TEST(SvgArt, FindsTheFirstSvgElementAnywhereAndFailsWithoutOne) {
    // The first svg element holds one rect and the second holds two, so a count of 1 shows that
    // the first was taken and that the two were not merged.
    const std::optional<SvgArt> nested =
        readSvgArt("<doc><meta/><svg><rect width=\"1\" height=\"1\"/></svg><svg><rect/><rect/></svg></doc>");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->quads.size(), 1u);
    // Covers well-formed markup without an svg element, empty text, and markup that ends inside a
    // tag. The last does open an svg element, so finding one is not enough if the text is broken.
    EXPECT_FALSE(readSvgArt("<html><body/></html>"));
    EXPECT_FALSE(readSvgArt(""));
    EXPECT_FALSE(readSvgArt("<svg><rect width=\"1\""));
}

// A reader that called itself once per group would need 200000 nested calls here and could bring
// down the whole test program instead of failing one check. The rect in the innermost group must
// still come out, so giving up at some depth would not pass either.
TEST(SvgArt, DeeplyNestedGroupsDoNotExhaustTheStack) {
    std::string deep;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) {
        deep += "<g>";
    }
    deep += "<rect width=\"1\" height=\"1\"/>";
    // The groups have to be closed again, or the text would be malformed and tell nothing about
    // depth.
    for (int i = 0; i < depth; ++i) {
        deep += "</g>";
    }
    const std::optional<SvgArt> art = readSvgArt(svg(deep));
    ASSERT_TRUE(art);
    EXPECT_EQ(art->quads.size(), 1u);
}

} // namespace zm
