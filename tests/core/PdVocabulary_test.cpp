/*
 * Checks that the Pd patch knows the whole message vocabulary, in two ways. The first test
 * searches the patch text for a receiver per selector and needs no tools. The second sends each
 * selector alone through the real patch, renders it to a sound file and measures the peak with
 * sox; it is skipped where pd or sox is not installed.
 */
#include "core/PdVocabulary.hpp"

#include "core/PdLink.hpp"
#include "support/LivePd.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {

namespace {

// Returns an empty string when the file cannot be opened, which the caller asserts against.
std::string readPatch() {
    std::ifstream in(pdPatchPath(std::string(ZM_BUNDLE_DIR) + "/"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The patch routes tempo and notes by name and plays every other message through a receiver
// fx_<selector>; a selector without one would be silent.
TEST(PdVocabulary, ThePatchAnswersEverySelector) {
    const std::string patch = readPatch();
    ASSERT_FALSE(patch.empty()) << "no patch at " << pdPatchPath(std::string(ZM_BUNDLE_DIR) + "/");
    EXPECT_NE(patch.find("route monoMode bpm"), std::string::npos);
    for (const std::string_view selector : pdmsg::all) {
        if (selector == pdmsg::monoMode || selector == pdmsg::bpm) {
            continue;
        }
        // The closing semicolon keeps a selector from matching a receiver whose name merely starts
        // with it.
        EXPECT_NE(patch.find("r fx_" + std::string(selector) + ";"), std::string::npos) << selector;
    }
}

namespace {

std::string argumentsFor(std::string_view selector) {
    if (selector == pdmsg::sounds) {
        return "click";
    }
    if (selector == pdmsg::enemyAdded || selector == pdmsg::enemyHit) {
        return "GullEnemy";
    }
    if (selector == pdmsg::monoMode) {
        return "1 0.5 3 0.2";
    }
    if (selector == pdmsg::bpm) {
        return "175";
    }
    if (selector == pdmsg::explosion) {
        return "0.4";
    }
    if (selector == pdmsg::aimMine) {
        return "4.5";
    }
    return "1";
}

// Reads the number after the first colon that follows the key, or gives -1 if the key is absent.
// With both amplitudes missing the peak becomes max(-1, 1) = 1, which fails the upper bound
// instead of passing unnoticed.
double soxValue(const std::string& stat, const std::string& key) {
    const auto at = stat.find(key);
    return at == std::string::npos ? -1.0 : std::atof(stat.c_str() + stat.find(':', at) + 1);
}

} // namespace

// Each message alone, rendered by the real patch: no patch error, an audible sound, no clipping.
TEST(LivePdVocabulary, EverySelectorSoundsOnItsOwn) {
    if (!test::installed("pd") || !test::installed("sox")) {
        GTEST_SKIP() << "pd or sox is not installed";
    }
    const test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path& dir = scratch.path();
    for (const std::string_view selector : pdmsg::all) {
        const std::string name(selector);
        const std::string score = (dir / (name + ".txt")).string();
        const std::string sound = (dir / (name + ".wav")).string();
        // The temporary stream closes at the end of this statement, so the score is fully written
        // before the renderer reads it.
        std::ofstream(score) << "10 fromOF " << name << " " << argumentsFor(selector) << ";\n";
        const std::string console = test::renderPatch(1.0, score, sound);
        EXPECT_EQ(test::patchErrors(console), std::vector<std::string>()) << name;
        const std::string stat = test::run("sox '" + sound + "' -n stat");
        // The wave may swing further below zero than above, so the minimum counts with its sign
        // reversed.
        const double peak = std::max(soxValue(stat, "Maximum amplitude"), -soxValue(stat, "Minimum amplitude"));
        EXPECT_GT(peak, 0.01) << name << " is silent";
        EXPECT_LT(peak, 0.9) << name;
    }
}

} // namespace zm
