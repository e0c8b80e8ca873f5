/*
 * Checks how a CSV line is cut into fields and how a whole CSV text ends up in a GameSettings. The
 * second test hands its lines to applySettingsCsv and then asks the store through find, findText
 * and has, where numbers and texts are looked up separately.
 */
#include "data/SettingsCsv.hpp"

#include "data/GameSettings.hpp"

#include <gtest/gtest.h>

namespace zm {
namespace {

using Fields = std::vector<std::string>;

TEST(SettingsCsv, LinesAreCutAtSeparatorsOutsideQuotes) {
    const std::pair<const char*, Fields> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"", {""}},
        {"a,,", {"a", "", ""}},
        {R"("x,y",2)", {"x,y", "2"}},
        {R"("say ""hi""",z)", {R"(say "hi")", "z"}},
        {R"("unclosed,still one)", {"unclosed,still one"}},
        {R"("q"tail,next)", {"qtail", "next"}},
    };
    for (const auto& [line, fields] : cases) {
        EXPECT_EQ(ParseCSVLine(line), fields) << line;
    }
    EXPECT_EQ(ParseCSVLine("a;b", ';'), (Fields{"a", "b"}));
}

TEST(SettingsCsv, TwoFieldLinesBecomeNumbersOrTexts) {
    GameSettings settings;
    // Stored as text first, so the numeric 12.5 from the CSV has to replace it and findText must
    // find nothing afterwards.
    settings.setText("gull_health", "old");
    const int stored = applySettingsCsv(settings, "gull_health,12.5\r\n"
                                                  "help_site_address,\"http://localhost/help,page\"\n"
                                                  "lonely\n"
                                                  ",7\n"
                                                  "gull_speed,fast\n"
                                                  "gull_damage,1e999\n");
    // Four of the six lines count: "lonely" has one field and ",7" has an empty name.
    EXPECT_EQ(stored, 4);
    EXPECT_EQ(settings.find("gull_health"), 12.5);
    EXPECT_FALSE(settings.findText("gull_health"));
    EXPECT_EQ(settings.findText("help_site_address"), "http://localhost/help,page");
    EXPECT_EQ(settings.findText("gull_speed"), "fast");
    EXPECT_FALSE(settings.has("gull_damage")); // not finite: kept as text, never as a number
    EXPECT_FALSE(settings.has("lonely"));
}

} // namespace
} // namespace zm
