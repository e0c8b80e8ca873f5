/*
 * Checks the text form of messages exchanged with Pd: lists of numbers and symbols are encoded to
 * lines, decoded again and formatted for logs. Encoding puts the sender's name first, and decoding
 * returns it as an ordinary first element.
 */
#include "engine/PdMessage.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace zm {

TEST(PdMessage, EncodesOneFudiLinePerMessage) {
    struct Case {
        PdList list;
        std::string text;
    };
    // Numbers are written at float precision: pi is cut to 3.1415927, 1e300 is clamped to the
    // largest float, and NaN and infinity become 0. Characters that would split a symbol get a
    // backslash.
    const Case cases[] = {
        {{"monoMode", 1, 0.25, 0, 0.75}, "fromOF monoMode 1 0.25 0 0.75;\n"},
        {{"monoMode"}, "fromOF monoMode;\n"},
        {{"sounds", "click"}, "fromOF sounds click;\n"},
        {{"aimMine", 3.14159265358979}, "fromOF aimMine 3.1415927;\n"},
        {{"explosion", 0.1}, "fromOF explosion 0.1;\n"},
        {{"odd", "a b;c,d$e\\f"}, "fromOF odd a\\ b\\;c\\,d\\$e\\\\f;\n"},
        {{"bpm", std::numeric_limits<double>::quiet_NaN()}, "fromOF bpm 0;\n"},
        {{"bpm", std::numeric_limits<double>::infinity()}, "fromOF bpm 0;\n"},
        {{"big", 1e300, -1e300}, "fromOF big 3.4028235e+38 -3.4028235e+38;\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeFudi("fromOF", c.list), c.text);
    }
}

TEST(PdMessage, DecodesNumbersSymbolsEscapesAndSeparators) {
    // A comma ends a message as a semicolon does, and the doubled semicolon adds no empty one.
    const auto messages = decodeFudi("bang;\nhello t00ff;  list 1 -2.5 1e3, a\\ b\\;c;;");
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], (PdList{"bang"}));
    EXPECT_EQ(messages[1], (PdList{"hello", "t00ff"}));
    EXPECT_EQ(messages[2], (PdList{"list", 1, -2.5, 1000}));
    EXPECT_EQ(messages[3], (PdList{"a b;c"}));
    EXPECT_TRUE(decodeFudi("  ;\n;").empty());
    EXPECT_EQ(decodeFudi("unterminated 4"), (std::vector<PdList>{{"unterminated", 4}}));
}

TEST(PdMessage, EncodedMessagesReadBack) {
    const PdList list{"enemyAdded", "GullEnemy", 2, 0.333333};
    const auto back = decodeFudi(encodeFudi("fromOF", list));
    ASSERT_EQ(back.size(), 1u);
    // Four elements plus the sender's name.
    ASSERT_EQ(back[0].size(), 5u);
    EXPECT_EQ(back[0][0].asSymbol(), "fromOF");
    EXPECT_EQ(back[0][2].asSymbol(), "GullEnemy");
    // Compared as floats because the text holds no more digits than that.
    EXPECT_FLOAT_EQ(static_cast<float>(back[0][4].asFloat()), 0.333333f);
}

TEST(PdMessage, FormatsListsForLogs) {
    EXPECT_EQ(formatPdList({"monoMode", 1, 0.5, 4, 0.125}), "monoMode 1 0.5 4 0.125");
    EXPECT_EQ(formatPdList({}), "");
}

} // namespace zm
