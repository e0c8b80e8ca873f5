#include "core/SaveQueue.hpp"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

namespace zm {
namespace {

// Each save taken gets the next number; its write records the number. The first write says when it starts and
// holds until released.
struct Saves {
    bool holdFirst = true;
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<int> written;
    int taken = 0;

    SaveQueue::Write take() {
        const int n = ++taken;
        return [this, n] {
            if (n == 1 && holdFirst) {
                started.set_value();
                released.wait();
            }
            std::lock_guard lock(mutex);
            written.push_back(n);
        };
    }
};

TEST(SaveQueue, AFrameTakesOneSaveAndAWaitingWriteGivesWayToANewerOne) {
    Saves saves;
    SaveQueue queue([&saves] { return saves.take(); });
    queue.endFrame();
    EXPECT_EQ(saves.taken, 0) << "no request, no save";
    queue.request();
    queue.request();
    queue.endFrame();
    EXPECT_EQ(saves.taken, 1);
    saves.started.get_future().wait(); // write 1 runs, held
    queue.request();
    queue.endFrame(); // write 2 waits
    queue.request();
    queue.endFrame(); // write 3 replaces it
    saves.release.set_value();
    queue.finish();
    EXPECT_EQ(saves.written, (std::vector<int>{1, 3}));
}

TEST(SaveQueue, FinishingTakesARequestOfTheFrameAndEndingWaitsForTheWrites) {
    Saves saves;
    saves.holdFirst = false;
    {
        SaveQueue queue([&saves] { return saves.take(); });
        queue.request();
        queue.finish();
        EXPECT_EQ(saves.written, (std::vector<int>{1}));
        queue.request();
        queue.endFrame();
    }
    EXPECT_EQ(saves.written, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace zm
