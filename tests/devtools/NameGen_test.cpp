/*
 * Checks the word tables behind the name generator and then the names it makes. The second test
 * draws many names, has prefixOf take each one apart again with the same tables, and counts the
 * prefixes, so a badly joined word and a wrong share of plain names both show.
 */
#include "devtools/NameGen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace zm {
namespace {

using namespace nameGen;

template <std::size_t N> bool holds(const std::array<std::string_view, N>& table, std::string_view word) {
    return std::find(table.begin(), table.end(), word) != table.end();
}

/// The prefix of a well-formed name ("" for none), or nothing when the name is not first, space, prefix, "Pug",
/// ending, each from its table.
std::optional<std::string> prefixOf(const std::string& name) {
    // For "Lord Van Pugson" the space is at 4 and "Pug" at 9, so the ending starts at 12 and the
    // prefix is the 4 characters from 5, "Van " with its blank.
    const auto space = name.find(' ');
    const auto pug = name.rfind("Pug");
    if (space == std::string::npos || pug == std::string::npos || pug <= space ||
        !holds(namesFirst, std::string_view(name).substr(0, space)) ||
        !holds(namesSecondPost, std::string_view(name).substr(pug + 3))) {
        return std::nullopt;
    }
    const std::string prefix = name.substr(space + 1, pug - space - 1);
    // No prefix at all is well formed, though the table has no empty entry for it.
    if (!prefix.empty() && !holds(namesSecondPre, prefix)) {
        return std::nullopt;
    }
    return prefix;
}

TEST(NameGen, TheTablesHoldTheirWordsAndThePrefixesInTheirOrder) {
    EXPECT_EQ(namesSecondPre, (std::array<std::string_view, 6>{"Van ", "Mc", "Mac", "Von ", "de ", "le "}));
    for (std::string_view title : {"Baron", "Lord", "Sergeant", "Doctor", "Squire", "Citizen"}) {
        EXPECT_TRUE(holds(namesFirst, title)) << title;
    }
    for (std::string_view ending : {"ington", "son", "ski", "owicz", "inho", "tapu"}) {
        EXPECT_TRUE(holds(namesSecondPost, ending)) << ending;
    }
    for (const auto& word : namesFirst) {
        EXPECT_EQ(std::count(namesFirst.begin(), namesFirst.end(), word), 1) << word;
    }
    for (const auto& word : namesSecondPost) {
        EXPECT_EQ(std::count(namesSecondPost.begin(), namesSecondPost.end(), word), 1) << word;
    }
}

// Over a seeded generator: how each prefix joins "Pug", and how often a name has none at all.
TEST(NameGen, SixNamesInSevenHaveNoPrefixAndEachPrefixJoinsPugAsItIsSpelt) {
    const struct {
        std::string prefix;
        std::string joined;
    } cases[] = {
        {"", " Pug"},         {"Mc", " McPug"},   {"Mac", " MacPug"}, {"Van ", " Van Pug"},
        {"Von ", " Von Pug"}, {"de ", " de Pug"}, {"le ", " le Pug"},
    };
    // The fixed seed gives the generator the same sequence on each run.
    std::mt19937_64 random(20);
    constexpr int kNames = 7000;
    std::map<std::string, int> seen;
    std::map<std::string, std::string> example;
    for (int i = 0; i < kNames; ++i) {
        const std::string name = getName(random);
        const auto prefix = prefixOf(name);
        ASSERT_TRUE(prefix) << name;
        ++seen[*prefix];
        example.try_emplace(*prefix, name);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE("prefix '" + c.prefix + "'");
        // Every prefix must have turned up, or example[] below would add an empty name and search
        // that.
        ASSERT_TRUE(example.count(c.prefix));
        // The leading space ties the text to the end of the first name: "Mac Pug" or "VanPug"
        // would not match.
        EXPECT_NE(example[c.prefix].find(c.joined), std::string::npos) << example[c.prefix];
    }
    // 7000 * 6 / 7 is 6000, give or take 140.
    EXPECT_NEAR(seen[""], kNames * 6 / 7, kNames / 50) << "six names in seven";
}

} // namespace
} // namespace zm
