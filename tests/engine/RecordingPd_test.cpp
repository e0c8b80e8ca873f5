#include "engine/RecordingPd.hpp"

#include <gtest/gtest.h>

namespace zm {

TEST(RecordingPd, PlaysTheScriptFrameByFrameAndRecordsEveryMessage) {
    RecordingPd pd({2, 0, 1});
    // The new counts follow those given at construction; once the script has run out, frames
    // report 0.
    pd.scriptBangs({3});
    std::vector<int> seen;
    for (int frame = 0; frame < 6; ++frame) {
        pd.update(1.0 / 60.0);
        seen.push_back(pd.getBangs());
        pd.clearBangs();
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1, 3, 0, 0}));
    EXPECT_EQ(pd.frames(), 6);

    pd.send("fromOF", {"bpm", 175});
    pd.send("other", {"x"});
    ASSERT_EQ(pd.messages().size(), 2u);
    EXPECT_EQ(pd.messages()[1].receiver, "other");
    // listsTo picks out one receiver's lists, so the message to other is left out.
    EXPECT_EQ(pd.listsTo("fromOF"), (std::vector<PdList>{{"bpm", 175}}));
    pd.clearMessages();
    EXPECT_TRUE(pd.messages().empty());
}

} // namespace zm
