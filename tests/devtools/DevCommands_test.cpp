/*
 * Runs small scripts through DevCommands and checks what ran, what was printed and whether the run
 * reported success. The fixture registers three commands that differ in their argument check and
 * in what they do; those that succeed note their argument in ran, so order and trimming can be
 * read from it.
 */
#include "devtools/DevCommands.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zm {
namespace {

class DevCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        commands.add({"say", devargs::text, [this](std::string_view text) { ran.emplace_back(text); }, "TEXT"});
        // Passes its argument check when given nothing and then throws, so it fails while running
        // and not while the script is being checked.
        commands.add({"fail", devargs::none, [](std::string_view) { throw DevCommandError("no play screen"); }, ""});
        commands.add({"level", devargs::levelId,
                      [this](std::string_view id) { ran.push_back("level " + std::string(id)); }, "ID"});
    }
    /// Runs the script and gives what it printed.
    std::string run(std::string_view script, bool expectOk) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(commands.run(script), expectOk) << script;
        return ::testing::internal::GetCapturedStdout();
    }

    DevCommands commands;
    std::vector<std::string> ran;
};

TEST_F(DevCommandsTest, LinesRunInOrderWithTheirArgumentsTrimmed) {
    // Blanks around an argument and the carriage return go, while the blank inside "hello world"
    // stays.
    EXPECT_EQ(run("# a comment\n\n  say  hello world  \nlevel 2_3\r\nsay again", true), "");
    EXPECT_EQ(ran, (std::vector<std::string>{"hello world", "level 2_3", "again"}));
}

TEST_F(DevCommandsTest, AScriptWithAnUnknownCommandOrABadArgumentRunsNotAtAll) {
    const struct {
        const char* script;
        const char* line;
    } cases[] = {
        {"say first\nexplode now", "eval: line 2: unknown command 'explode'\n"},
        {"say first\nfail loudly", "eval: line 2: fail: takes no argument\n"},
        {"say", "eval: line 1: say: needs an argument\n"},
        {"say first\nlevel ../../save", "eval: line 2: level: '../../save' is not a level id such as 1_3\n"},
        {"os.execute('rm -rf /')", "eval: line 1: unknown command 'os.execute('rm'\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script, false), c.line);
        // Even a valid first line must not have run: the whole script is checked beforehand.
        EXPECT_TRUE(ran.empty()) << c.script;
    }
}

TEST_F(DevCommandsTest, ACommandThatFailsEndsTheScriptWithOneLine) {
    EXPECT_EQ(run("say one\nfail\nsay two", false), "eval: line 2: fail: no play screen\n");
    // This failure only shows while running, so "one" stays done and "two" is never reached.
    EXPECT_EQ(ran, (std::vector<std::string>{"one"}));
}

TEST(DevArgs, LevelIdsAreDigitsAroundOneUnderscore) {
    for (const char* good : {"1_0", "5_6", "12_345"}) {
        EXPECT_FALSE(devargs::levelId(good)) << good;
    }
    // A check returns something only when it objects. "1234_1" has too many digits in front,
    // although "12_345" passes.
    for (const char* bad : {"", "1", "1_", "_2", "1_2_3", "a_b", "1_2/..", "1234_1", "1 _2"}) {
        EXPECT_TRUE(devargs::levelId(bad)) << bad;
    }
}

} // namespace
} // namespace zm
