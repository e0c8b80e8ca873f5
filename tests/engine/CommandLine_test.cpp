/*
 * Checks how arguments, environment variables and existing folders become options, a bundle root
 * and a documents folder. Parsing is judged through the result's ok(), error and options. The
 * folder searches take their lookups as functions, so FakeSystem can answer from an in-memory map
 * and set. Both search tests start with every source present and take them away step by step, so
 * each expectation depends on the edits above it.
 */
#include "engine/CommandLine.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zm {
namespace {

TEST(CommandLine, AcceptsEveryOption) {
    // Mixes both ways of giving a value: "--frames 120" takes the next argument, "--bundle=/b"
    // splits at the equals sign.
    const CommandLineResult r =
        parseCommandLine({"--fixed-step", "--frames", "120", "--screenshot", "out.png", "--bundle=/b", "--no-audio"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.fixedStep);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.bundle, "/b");
    EXPECT_TRUE(r.options.noAudio);
    EXPECT_FALSE(r.options.headless);

    const CommandLineResult defaults = parseCommandLine({});
    ASSERT_TRUE(defaults.ok());
    // Without --frames the optional stays empty, so a caller can tell "not given" from a count.
    EXPECT_FALSE(defaults.options.frames.has_value());
    EXPECT_TRUE(parseCommandLine({"--headless", "--frames=1"}).ok());
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(parseCommandLine({"--save-every-frame"}).options.saveEveryFrame);
    EXPECT_TRUE(parseCommandLine({"--quick-win"}).options.quickWin);
    EXPECT_FALSE(defaults.options.quickWin);
    EXPECT_EQ(parseCommandLine({"--level", "1_1"}).options.level, "1_1");
    EXPECT_EQ(parseCommandLine({"--level=5_6"}).options.level, "5_6");
}

TEST(CommandLine, RejectsBadArgumentsWithAMessageNamingThem) {
    // Each row pairs an argument list with a fragment of the expected error. The long run of nines
    // exceeds 64 bits and must be refused like text, not wrapped to some count.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "abc"}, "'abc' is not a whole number"},
        {{"--frames", "0"}, "'0' is not a whole number"},
        {{"--frames", "-3"}, "'-3' is not a whole number"},
        {{"--frames", "12x"}, "'12x' is not a whole number"},
        {{"--frames", "99999999999999999999999"}, "is not a whole number"},
        {{"--frames="}, "'' is not a whole number"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--bundle="}, "--bundle needs a non-empty value"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs a window"},
        // The id becomes part of a file name: nothing but digits around one underscore.
        {{"--level", "../1_1"}, "'../1_1' is not a level id"},
        {{"--level", "1_"}, "'1_' is not a level id"},
        {{"--level", "11"}, "'11' is not a level id"},
        {{"--level", "1_1_1"}, "'1_1_1' is not a level id"},
    };
    for (const auto& [args, message] : cases) {
        const CommandLineResult r = parseCommandLine(args);
        // front() needs at least one argument in each row; an empty list must not be added to this
        // table.
        EXPECT_FALSE(r.ok()) << args.front();
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    }
    EXPECT_EQ(kUsageExitCode, 2);
}

// The returned functions capture this, so the object must outlive them. They read the current env
// and dirs at each call.
struct FakeSystem {
    std::map<std::string, std::string> env;
    std::set<std::string> dirs;
    EnvLookup lookup() const {
        return [this](const char* name) -> const char* {
            const auto found = env.find(name);
            // As with getenv, an unset name gives null and a name set to nothing gives "". The
            // pointer is good only until that entry is changed or erased.
            return found == env.end() ? nullptr : found->second.c_str();
        };
    }
    DirExists exists() const {
        // Compares whole strings without resolving "..", so the folders listed in a test must be
        // spelled exactly as the search builds them.
        return [this](const std::string& dir) { return dirs.count(dir) > 0; };
    }
};

TEST(CommandLine, BundleRootIsFoundInOrder) {
    FakeSystem sys;
    sys.dirs = {"/opt/b/zellMorvo_", "/env/zellMorvo_", "/game/bin/bundle/zellMorvo_",
                "/game/bin/../share/zellmorvo/zellMorvo_"};
    sys.env["ZELLMORVO_BUNDLE"] = "/env";
    CommandLineOptions options;
    options.bundle = "/opt/b";
    std::string error;
    // The result is the parent of the zellMorvo_ folder and ends in a slash.
    EXPECT_EQ(findBundleRoot(options, "/game/bin", sys.lookup(), sys.exists(), &error), "/opt/b/");
    options.bundle.clear();
    EXPECT_EQ(findBundleRoot(options, "/game/bin", sys.lookup(), sys.exists(), &error), "/env/");
    // An empty variable counts as unset. The next call also passes the program folder with a
    // trailing slash, which must not be doubled.
    sys.env["ZELLMORVO_BUNDLE"] = "";
    EXPECT_EQ(findBundleRoot(options, "/game/bin/", sys.lookup(), sys.exists(), &error), "/game/bin/bundle/");
    sys.dirs.erase("/game/bin/bundle/zellMorvo_");
    EXPECT_EQ(findBundleRoot(options, "/game/bin", sys.lookup(), sys.exists(), &error),
              "/game/bin/../share/zellmorvo/");
    sys.dirs.clear();
    EXPECT_EQ(findBundleRoot(options, "/game/bin", sys.lookup(), sys.exists(), &error), "");
    EXPECT_NE(error.find("/game/bin/bundle/"), std::string::npos);
    options.bundle = "/missing";
    EXPECT_EQ(findBundleRoot(options, "/game/bin", sys.lookup(), sys.exists(), &error), "");
    EXPECT_NE(error.find("--bundle: no zellMorvo_ folder in /missing/"), std::string::npos);
}

TEST(CommandLine, DocumentsFolderIsFoundInOrder) {
    FakeSystem sys;
    sys.env = {{"ZELLMORVO_DOCS", "/tmp/docs"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
    EXPECT_EQ(findDocumentsFolder(sys.lookup()), "/tmp/docs/");
    sys.env.erase("ZELLMORVO_DOCS");
    // ZELLMORVO_DOCS is used as it is, while the shared data folder gets a zellmorvo subfolder:
    // /xdg becomes /xdg/zellmorvo/.
    EXPECT_EQ(findDocumentsFolder(sys.lookup()), "/xdg/zellmorvo/");
    sys.env["XDG_DATA_HOME"] = "";
    EXPECT_EQ(findDocumentsFolder(sys.lookup()), "/home/p/.local/share/zellmorvo/");
}

} // namespace
} // namespace zm
