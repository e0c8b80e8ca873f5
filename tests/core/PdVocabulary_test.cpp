#include "core/PdVocabulary.hpp"

#include "core/PdLink.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zm {

namespace {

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
        EXPECT_NE(patch.find("r fx_" + std::string(selector) + ";"), std::string::npos) << selector;
    }
}

} // namespace zm
