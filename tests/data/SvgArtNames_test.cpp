/*
 * Holds the table of SVG art against the files in the bundle, in both directions, and against the
 * sizes and boxes that drawing code assumes. Small text checks feed checkSubset, which walks an
 * XML tree and collects messages, so that a failing test can show what is wrong in a file. The
 * fixture sets up a Runtime and loads the same files through SvgLoader; its tests compare the
 * loaded group, its named boxes and its extent with the raw XML, the data tables and fixed design
 * sizes. One test works out shape boxes from the XML itself to see what covers a bar.
 */
#include "data/SvgArtNames.hpp"

#include "data/AnimationLists.hpp"
#include "data/StoryCards.hpp"
#include "data/Worlds.hpp"

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

// The closing slash is needed because paths are appended to this as plain strings.
std::string bundleRoot() {
    return std::string(ZM_BUNDLE_DIR) + "/";
}
std::string filePath(const std::string& path) {
    return bundleRoot() + std::string(svgart::kSvgRoot) + path;
}

// The attributes the game's loader reads, per element; anything else in a file is a sign of art drawn for
// another reader.
const std::map<std::string, std::set<std::string>> kAllowed{
    {"rect", {"x", "y", "width", "height", "fill", "opacity", "id", "transform"}},
    {"circle", {"cx", "cy", "r", "fill", "opacity", "id", "transform"}},
    {"ellipse", {"cx", "cy", "rx", "ry", "fill", "opacity", "id", "transform"}},
    {"polygon", {"points", "fill", "opacity"}},
    {"g", {"id", "opacity"}},
};

// A plain decimal: an optional minus, digits, and optionally a point and more digits.
bool isNumber(std::string_view text) {
    // "-2.5" and "10" pass; ".5", "5.", "+5", "1e3" and "3px" do not, and neither does an empty
    // text.
    size_t i = text.starts_with('-') ? 1 : 0;
    const size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i == digits) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        // The increment steps over the point first, so point marks the first decimal digit, and an
        // i that has not moved from there means that none followed.
        const size_t point = ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        if (i == point) {
            return false;
        }
    }
    // Anything left over, such as the unit in "3px", makes the text no number.
    return i == text.size();
}

// Only lower-case hex digits count: "#00ff7f" passes, "#00FF7F" and "red" do not. The length is
// tested first, so an empty text never reaches text[0].
bool isFill(std::string_view text) {
    return text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char ch) {
               return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f');
           });
}

// Empty parts are kept, and isMatrix and isPoints depend on that: two spaces in a row give an
// empty part, which raises the count and is no number. An empty text gives one empty part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character, so that the end of the text closes the last part just
    // as a separator would.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// "matrix(" six numbers separated by single spaces ")".
bool isMatrix(std::string_view text) {
    if (!text.starts_with("matrix(") || !text.ends_with(")")) {
        return false;
    }
    // Drops the 7 characters of "matrix(" and the closing bracket, 8 in all. Both were found
    // above, so the text has at least 8 characters and the length cannot wrap below zero.
    const std::vector<std::string> parts = split(text.substr(7, text.size() - 8), ' ');
    return parts.size() == 6 && std::all_of(parts.begin(), parts.end(), isNumber);
}

// Four "x,y" pairs separated by single spaces.
bool isPoints(std::string_view text) {
    // Five points fail on the count, and so do four points with a double space between two of
    // them, because the gap is a part of its own.
    const std::vector<std::string> pairs = split(text, ' ');
    return pairs.size() == 4 && std::all_of(pairs.begin(), pairs.end(), [](const std::string& pair) {
               const std::vector<std::string> xy = split(pair, ',');
               return xy.size() == 2 && isNumber(xy[0]) && isNumber(xy[1]);
           });
}

// Every way a file can leave the subset, as readable messages.
void checkSubset(const pugi::xml_node& node, const std::string& where, std::vector<std::string>& faults) {
    // Text between elements is a child node with an empty name in pugixml, so stray words in a
    // file are reported as an unread element too.
    for (const pugi::xml_node& child : node.children()) {
        const std::string name = child.name();
        const auto allowed = kAllowed.find(name);
        if (allowed == kAllowed.end()) {
            faults.push_back(where + ": element <" + name + "> is not read");
            // An unknown element gives one message; its attributes and children are not looked at.
            continue;
        }
        for (const pugi::xml_attribute& a : child.attributes()) {
            const std::string key = a.name(), value = a.value();
            // The branches form one chain, so an attribute gives at most one message. An unread
            // name comes first because its value has no rule to be held against.
            if (!allowed->second.contains(key)) {
                faults.push_back(where + ": <" + name + "> attribute " + key + " is not read");
            } else if (key == "fill" && !isFill(value)) {
                faults.push_back(where + ": fill '" + value + "' is not #rrggbb");
            } else if (key == "opacity" && (!isNumber(value) || a.as_double() < 0 || a.as_double() > 1)) {
                // The text is tested as well as the value, because as_double would read "0.5px" as
                // 0.5 and let it through.
                faults.push_back(where + ": opacity '" + value + "' is not in 0..1");
            } else if (key == "transform" && !isMatrix(value)) {
                faults.push_back(where + ": transform '" + value + "' is not a space-separated matrix");
            } else if (key == "points" && !isPoints(value)) {
                faults.push_back(where + ": points '" + value + "' are not four x,y pairs");
            } else if (key != "fill" && key != "id" && key != "transform" && key != "points" && !isNumber(value)) {
                faults.push_back(where + ": " + key + " '" + value + "' is not a number");
            }
        }
        // SVG's default fill is black, so a shape must state its colour. A group draws nothing
        // itself and is let off.
        if (name != "g" && !child.attribute("fill")) {
            faults.push_back(where + ": <" + name + "> without fill would draw black");
        }
        // Only groups are entered, to any depth; children of a shape are not examined.
        if (name == "g") {
            checkSubset(child, where, faults);
        }
    }
}

// Counts the leaves: a group adds its contents but not itself, so a group with a rect and a circle
// gives 2. The manifest test compares this with the number of quads the loader made.
size_t countShapes(const pugi::xml_node& node) {
    size_t n = 0;
    for (const pugi::xml_node& child : node.children()) {
        n += std::string(child.name()) == "g" ? countShapes(child) : 1;
    }
    return n;
}

// The snippet gets an svg root around it, so several elements can stand side by side and still
// form one XML document.
std::vector<std::string> faultsOf(const std::string& body) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(("<svg>" + body + "</svg>").c_str()));
    std::vector<std::string> faults;
    checkSubset(doc.child("svg"), "snippet", faults);
    return faults;
}

TEST(SvgArtSubset, AcceptsWhatTheLoaderReadsAndRejectsTheRest) {
    EXPECT_TRUE(faultsOf(R"svg(<g id="textarea" opacity="0.5"><rect x="1" y="2.5" width="3" height="4" fill="#00ff7f"/>
        <circle cx="-1" cy="2" r="3" fill="#000000" transform="matrix(1 0 0 1 10 -20)"/></g>
        <polygon points="0,0 10,0 10,10 0,10" fill="#abcdef" opacity="0"/>)svg")
                    .empty());
    // Each snippet breaks a single rule and keeps the others, so a rule that stops working shows
    // up as the one snippet that passes.
    for (const char* bad :
         {R"svg(<path d="M0 0" fill="#ffffff"/>)svg", R"svg(<rect width="3" fill="red"/>)svg",
          R"svg(<rect width="3" height="4"/>)svg",
          R"svg(<rect width="3" fill="#ffffff" transform="matrix(1,0,0,1,0,0)"/>)svg",
          R"svg(<rect width="3" fill="#ffffff" transform="translate(1 2)"/>)svg",
          R"svg(<polygon points="0,0 1,0 1,1 0,1 0,0" fill="#ffffff"/>)svg",
          R"svg(<polygon points="0,0  1,0 1,1 0,1" fill="#ffffff"/>)svg",
          R"svg(<rect width="3" fill="#ffffff" opacity="1.5"/>)svg", R"svg(<rect width="3px" fill="#ffffff"/>)svg",
          R"svg(<rect width="3" fill="#ffffff" stroke="#000000"/>)svg",
          R"svg(<polygon id="mouth" points="0,0 1,0 1,1 0,1" fill="#ffffff"/>)svg"}) {
        EXPECT_FALSE(faultsOf(bad).empty()) << bad;
    }
}

// Gives each test a Runtime whose bundleRoot is the build tree's bundle, for the length of that
// test.
class SvgArtManifest : public ::testing::Test {
protected:
    void SetUp() override { runtime_.bundleRoot = bundleRoot(); }

    // Takes a path relative to the art folder, as the table lists it. Unlike filePath it leaves
    // out the bundle folder, which SetUp has put in the runtime.
    std::shared_ptr<ObjectGroup> load(const std::string& path) {
        return SvgLoader(std::string(svgart::kSvgRoot) + path, false);
    }

    // Must stay above scope_, which is built from it: members are built in the order they are
    // declared and destroyed in reverse, so the runtime outlives the scope.
    Runtime runtime_;
    RuntimeScope scope_{runtime_};
};

TEST_F(SvgArtManifest, EveryFileExistsStaysInTheSubsetAndHasExactlyTheBoxesItsUsersRead) {
    const std::vector<svgart::SvgArtFile> files = svgart::allSvgArt();
    // A floor for the table's size: with an empty or badly cut list the loop below would pass
    // without checking much.
    ASSERT_GT(files.size(), 350u);
    for (const svgart::SvgArtFile& file : files) {
        SCOPED_TRACE(file.path);
        // The steps from here to the svg element are assertions that end the test, because each
        // needs the one before it.
        ASSERT_TRUE(fs::exists(filePath(file.path))) << "missing from the bundle";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(filePath(file.path).c_str())) << "not XML";
        const pugi::xml_node svg = doc.child("svg");
        ASSERT_TRUE(svg) << "no svg element";
        std::vector<std::string> faults;
        checkSubset(svg, file.path, faults);
        // The message is only put together when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(faults.empty()) << faults.front() << " (" << faults.size() << " faults)";

        const std::shared_ptr<ObjectGroup> art = load(file.path);
        ASSERT_NE(art, nullptr);
        // Each shape should become one quad. A shape that the loader drops without a word would
        // otherwise just be absent from the screen.
        EXPECT_EQ(art->quadCount(), countShapes(svg)) << "the loader skipped shapes";
        std::set<std::string> boxes;
        for (const auto& [name, box] : art->id) {
            boxes.insert(name);
            // Strict, so a box without width or height fails, as does one whose edges are swapped.
            EXPECT_LT(box.minX, box.maxX) << name;
            EXPECT_LT(box.minY, box.maxY) << name;
        }
        // Panels turn every box into a touch region, so a stray id would be a dead button.
        EXPECT_EQ(boxes, std::set<std::string>(file.boxes.begin(), file.boxes.end()));
    }
}

// The other direction of the manifest test: that one goes from table to files, this one from files
// to table, so a new picture must be listed before the test passes.
TEST_F(SvgArtManifest, NoFileInTheBundleIsMissingFromTheTable) {
    std::set<std::string> known;
    for (const svgart::SvgArtFile& file : svgart::allSvgArt()) {
        // insert gives false when the path was there already, which is how a double entry is
        // noticed.
        EXPECT_TRUE(known.insert(file.path).second) << "listed twice: " << file.path;
    }
    const fs::path root = bundleRoot() + std::string(svgart::kSvgRoot);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // generic_string writes the relative path with forward slashes on every platform,
            // Windows included, so that it can match the table's spelling.
            EXPECT_TRUE(known.contains(fs::relative(entry.path(), root).generic_string())) << entry.path();
        }
    }
}

// The data tables name art too: the boss frame lists, the story-card pictures and the world ids.
TEST_F(SvgArtManifest, EveryArtNameInTheDataTablesIsInTheTable) {
    std::set<std::string> known;
    for (const svgart::SvgArtFile& file : svgart::allSvgArt()) {
        known.insert(file.path);
    }
    const auto lists = AnimationLists::load(bundleRoot());
    ASSERT_TRUE(lists) << lists.error;
    // Pairs the name of a list in the data file with the frame list compiled into the code, which
    // must hold the same frames.
    const std::map<std::string_view, const std::vector<std::string>*> ours{
        {"deathStarAnimation", &svgart::kDeathStarFrames},
        {"bossCrabIdleAnimation", &svgart::kBossCrabIdleFrames},
        {"bossCrabAttackAnimation", &svgart::kBossCrabAttackFrames},
        {"bossCrabLeftAnimation", &svgart::kBossCrabLeftFrames},
        {"bossCrabRightAnimation", &svgart::kBossCrabRightFrames}};
    // The loop runs over the names the loader knows, not over the map, so a list added there
    // without a partner here fails at the contains check instead of throwing from at().
    for (std::string_view name : svgAnimationListNames()) {
        const std::vector<std::string>* list = lists.value->find(name);
        ASSERT_NE(list, nullptr) << name;
        ASSERT_TRUE(ours.contains(name)) << name;
        // Vectors are equal only with the same entries in the same order, so swapped frames fail
        // too.
        EXPECT_EQ(*list, *ours.at(name)) << name;
        for (const std::string& frame : *list) {
            EXPECT_TRUE(known.contains(svgart::bossArt(frame))) << name << ": " << frame;
        }
    }
    const auto cards = StoryCards::load(bundleRoot());
    ASSERT_TRUE(cards) << cards.error;
    for (const auto& [key, card] : cards.value->all()) {
        for (const std::string& picture : card.img) {
            EXPECT_TRUE(known.contains(svgart::storyPicture(picture))) << key << ": " << picture;
        }
    }
    const auto worlds = Worlds::load(bundleRoot());
    ASSERT_TRUE(worlds) << worlds.error;
    // Ends the test on a different count, since the loop below uses one index for both lists.
    // World order is part of the check: ids that are right but swapped fail.
    ASSERT_EQ(worlds.value->size(), svgart::kWorldIds.size());
    for (size_t i = 0; i < svgart::kWorldIds.size(); ++i) {
        EXPECT_EQ(worlds.value->all()[i].id, svgart::kWorldIds[i]);
    }
}

struct Bounds {
    double minX, minY, maxX, maxY;
};

// Sizes that code relies on: rooms fill their square, the hotel two squares, pivoted art straddles its pivot.
TEST_F(SvgArtManifest, ArtHasTheDesignSizesAndPivotsItsUsersAssume) {
    // Measures the art as the loader built it, not the XML, so transforms in a file are the
    // loader's business here.
    const auto bounds = [&](const std::string& path) {
        const auto art = load(path);
        return Bounds{art->getMinX(), art->getMinY(), art->getMaxX(), art->getMaxY()};
    };
    for (std::string_view world : svgart::kWorldIds) {
        SCOPED_TRACE(std::string(world));
        // Collects every room that must fill exactly 0..120 both ways: cannon and heal bases, the
        // one-shot rooms and each level and look of the rentable rooms. Levels and looks count
        // from 1.
        std::vector<std::string> squares{svgart::cannonBase(world), svgart::healBase(world)};
        for (const svgart::OneShotArt& shot : svgart::kOneShotArt) {
            squares.push_back(svgart::oneShotRoom(shot.stem, world));
        }
        for (int level = 1; level <= svgart::kRoomLevels; ++level) {
            for (int look = 1; look <= svgart::kRentableLooks; ++look) {
                squares.push_back(svgart::rentableRoom(svgart::rentablePrefix(level), look, world));
            }
        }
        for (const std::string& room : squares) {
            const Bounds b = bounds(room);
            EXPECT_DOUBLE_EQ(b.minX, 0) << room;
            EXPECT_DOUBLE_EQ(b.minY, 0) << room;
            EXPECT_DOUBLE_EQ(b.maxX, 120) << room;
            EXPECT_DOUBLE_EQ(b.maxY, 120) << room;
        }
        // Two room squares high: 2 x 120 = 240.
        const Bounds hotel = bounds(svgart::hotel(world));
        EXPECT_DOUBLE_EQ(hotel.maxX, 120);
        EXPECT_DOUBLE_EQ(hotel.maxY, 240);
        // The ground strips tile at the art's largest x; the draft screen's bottom picture spans the screen.
        EXPECT_DOUBLE_EQ(bounds(svgart::baseTop(world)).maxX, 640);
        for (std::string_view ipad : svgart::kIpadSuffixes) {
            EXPECT_LE(bounds(svgart::draftBottom(world, ipad)).maxX, 640);
        }
        for (int level = 1; level <= svgart::kRoomLevels; ++level) {
            const std::string prefix = svgart::levelPrefix(level);
            for (const std::string& pivoted : {svgart::cannonTurret(prefix, world), svgart::laserTurret(prefix, world),
                                               svgart::mineLauncherTube(prefix, world)}) {
                const Bounds b = bounds(pivoted);
                // Centred art has its edges at equal distances from 0: -10 to 10.5 passes, with a
                // difference of 0.5, and -10 to 12 does not.
                EXPECT_NEAR(b.minX, -b.maxX, 1) << pivoted << " is not centred across its pivot";
                // SVG's y grows downwards, so pointing up means reaching further above the pivot
                // than below it: minY -30 with maxY 8 passes.
                EXPECT_GT(-b.minY, b.maxY) << pivoted << " does not point up";
            }
            const Bounds cover = bounds(svgart::mineLauncherCover(prefix, world));
            EXPECT_NEAR(cover.minX, -cover.maxX, 1);
            // The cover may be off centre vertically by more than sideways, 6 units against 1.
            EXPECT_NEAR(cover.minY, -cover.maxY, 6);
        }
    }
    // Story pictures are placed as 768 x 1024 pictures; nothing may stray outside.
    for (const std::string& name : svgart::storyPictureNames()) {
        const Bounds b = bounds(svgart::storyPicture(name));
        EXPECT_TRUE(b.minX >= 0 && b.minY >= 0 && b.maxX <= 768 && b.maxY <= 1024) << name;
    }
    // The bolt length unit is the bottom of heal-bolt frame 3.
    EXPECT_DOUBLE_EQ(bounds(svgart::healBolt(3)).maxY, 120);
    for (const auto* list : {&svgart::kBossCrabIdleFrames, &svgart::kBossCrabAttackFrames}) {
        for (const std::string& frame : *list) {
            const Bounds b = bounds(svgart::bossArt(frame));
            EXPECT_GE(b.minX, 0) << frame;
            EXPECT_LE(b.maxX, svgart::kCrabWidth) << frame;
            EXPECT_LE(b.maxY, svgart::kCrabHeight) << frame;
        }
    }
    // The beam boss turns about its box's centre and fires from the bottom centre.
    for (const std::string& frame : svgart::kDeathStarFrames) {
        // With the top left corner at 0,0, equal right and bottom edges make the box a square, and
        // its centre lies at half of either.
        const Bounds b = bounds(svgart::bossArt(frame));
        EXPECT_DOUBLE_EQ(b.minX, 0) << frame;
        EXPECT_DOUBLE_EQ(b.minY, 0) << frame;
        EXPECT_DOUBLE_EQ(b.maxX, b.maxY) << frame;
    }
    // The saw boss's box is a square of the body's right edge; its saw turns about its own centre.
    EXPECT_DOUBLE_EQ(bounds(svgart::bossArt(svgart::kSawBossBody)).maxX, 240);
    const Bounds saw = bounds(svgart::bossArt(svgart::kSaw));
    EXPECT_NEAR(saw.minX, -saw.maxX, 1);
    EXPECT_NEAR(saw.minY, -saw.maxY, 1);
}

// The box of a visible shape in art units; interface art places its shapes without transforms.
std::optional<Bounds> visibleBounds(const pugi::xml_node& shape) {
    // The attribute's presence has to be tested first: a missing one reads as 0, and every shape
    // without an opacity would count as invisible.
    if (shape.attribute("opacity") && shape.attribute("opacity").as_double() == 0.0) {
        return std::nullopt;
    }
    // The boxes below come straight from the attributes, so a transform would make them wrong; it
    // fails the test instead of being ignored.
    EXPECT_FALSE(shape.attribute("transform")) << shape.name();
    // A missing attribute reads as 0, which is also SVG's default for x, y, cx and cy.
    const auto num = [&](const char* name) { return shape.attribute(name).as_double(); };
    const std::string name = shape.name();
    if (name == "rect") {
        return Bounds{num("x"), num("y"), num("x") + num("width"), num("y") + num("height")};
    }
    if (name == "circle") {
        return Bounds{num("cx") - num("r"), num("cy") - num("r"), num("cx") + num("r"), num("cy") + num("r")};
    }
    if (name == "ellipse") {
        return Bounds{num("cx") - num("rx"), num("cy") - num("ry"), num("cx") + num("rx"), num("cy") + num("ry")};
    }
    // Starts inside out, so the first point sets all four edges and later ones widen them: "0,0
    // 10,0 10,10 0,10" gives 0,0 to 10,10. The points must have the form that isPoints accepts, as
    // a pair without a comma has no xy[1].
    Bounds b{1e9, 1e9, -1e9, -1e9};
    for (const std::string& pair : split(shape.attribute("points").value(), ' ')) {
        const std::vector<std::string> xy = split(pair, ',');
        b = {std::min(b.minX, std::stod(xy[0])), std::min(b.minY, std::stod(xy[1])), std::max(b.maxX, std::stod(xy[0])),
             std::max(b.maxY, std::stod(xy[1]))};
    }
    return b;
}

// Shapes of the file, groups entered, that reach into open (shrunk by a unit: bars may tuck under a frame).
std::vector<std::string> shapesOver(const pugi::xml_node& node, const IdBox& open) {
    std::vector<std::string> over;
    for (const pugi::xml_node& child : node.children()) {
        if (std::string(child.name()) == "g") {
            // A group with opacity 0 hides everything in it, so its shapes cannot cover a bar.
            if (!child.attribute("opacity") || child.attribute("opacity").as_double() > 0.0) {
                const auto inner = shapesOver(child, open);
                over.insert(over.end(), inner.begin(), inner.end());
            }
            continue;
        }
        const auto b = visibleBounds(child);
        // Two boxes overlap when each starts before the other ends, in x and in y. With open
        // running from 10 to 110 in x, a frame edge ending at 10.5 is let off, since 10.5 is not
        // above 11, and one ending at 12 counts.
        if (b && b->minX < open.maxX - 1 && b->maxX > open.minX + 1 && b->minY < open.maxY - 1 &&
            b->maxY > open.minY + 1) {
            std::ostringstream out;
            out << "<" << child.name() << "> " << b->minX << "," << b->minY << " to " << b->maxX << "," << b->maxY;
            over.push_back(out.str());
        }
    }
    return over;
}

// The wave bar and the boss's bar are drawn under their art, which frames them: the art must leave them open.
// The money box sits in the top bar's slot.
TEST_F(SvgArtManifest, BarsUnderTheirArtStayOpenAndTheMoneyBoxFitsItsSlot) {
    for (std::string_view world : svgart::kWorldIds) {
        // Pairs each piece of art with the id of the box that has to stay open in it; the boss bar
        // comes once per suffix.
        std::vector<std::pair<std::string, std::string_view>> bars{{svgart::topBar(world), svgart::box::waveBg}};
        for (std::string_view ipad : svgart::kIpadSuffixes) {
            bars.emplace_back(svgart::bossHealthBar(world, ipad), svgart::box::bosshealth);
        }
        for (const auto& [path, id] : bars) {
            SCOPED_TRACE(path);
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(filePath(path).c_str()));
            // Copied, not referenced: the loaded group is a temporary that this line may be the
            // last to hold. at() throws when the box is missing.
            const IdBox open = load(path)->id.at(std::string(id));
            const std::vector<std::string> over = shapesOver(doc.child("svg"), open);
            EXPECT_TRUE(over.empty()) << over.front() << " covers the bar (" << over.size() << " shapes)";
        }
        const auto money = load(svgart::moneyBox(world));
        const IdBox slot = load(svgart::topBar(world))->id.at(std::string(svgart::box::moneyslot));
        // Compares sizes only, since the box and the bar are separate files with coordinates of
        // their own.
        EXPECT_LE(money->getMaxX() - money->getMinX(), slot.maxX - slot.minX) << world;
        EXPECT_LE(money->getMaxY() - money->getMinY(), slot.maxY - slot.minY) << world;
    }
}

TEST_F(SvgArtManifest, PanelLabelsAndMouthLieInsideTheirArt) {
    for (std::string_view world : svgart::kWorldIds) {
        const auto pause = load(svgart::pauseMenu(world));
        const std::pair<std::string_view, std::string_view> rows[] = {
            {svgart::box::resume, svgart::box::closebutton},
            {svgart::box::replay, svgart::box::replaybutton},
            {svgart::box::menu, svgart::box::levelselectbutton}};
        // Each label must lie within its button, and touching edges are allowed. The references
        // stay valid because pause keeps the group alive throughout the loop.
        for (const auto& [label, button] : rows) {
            const IdBox& l = pause->id.at(std::string(label));
            const IdBox& b = pause->id.at(std::string(button));
            EXPECT_TRUE(l.minX >= b.minX && l.maxX <= b.maxX && l.minY >= b.minY && l.maxY <= b.maxY) << label;
        }
    }
    const auto shoot = load(svgart::bossArt(svgart::cloudBossShootFrame(svgart::kCloudBossMouthFrame)));
    const IdBox& mouth = shoot->id.at(std::string(svgart::box::mouth));
    // Strict on both edges: the mouth has to start right of the art's left edge and end above its
    // bottom.
    EXPECT_GT(mouth.minX, shoot->getMinX());
    EXPECT_LT(mouth.maxY, shoot->getMaxY());
}

} // namespace
} // namespace zm
