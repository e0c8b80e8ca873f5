#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zm {

/// Keeps the saves off the frame thread. The save requests of one frame become one save, taken at the end of
/// the frame; its write runs on a thread of its own, one write at a time, in the order they were taken. Every
/// save writes the whole file, so a write still waiting when a newer one arrives is dropped for it.
class SaveQueue {
public:
    /// A save's write: stores data already taken, touching nothing the frame thread uses. Must not throw.
    using Write = std::function<void()>;
    /// Takes the save on the frame thread and returns its write.
    using Take = std::function<Write()>;

    explicit SaveQueue(Take take);
    /// Finishes every write already taken, then ends the thread.
    ~SaveQueue();
    SaveQueue(const SaveQueue&) = delete;
    SaveQueue& operator=(const SaveQueue&) = delete;

    /// Asks for a save at the end of this frame. Frame thread only; cheap.
    void request();
    /// At the end of a frame: takes the save asked for since the last one, if any, and hands its write over.
    void endFrame();
    /// Takes a save asked for, then waits until every write handed over is on the disk (at quit).
    void finish();

private:
    void run();

    Take take_;
    bool requested_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    Write waiting_;        ///< the newest write not yet started
    bool writing_ = false; ///< a write is running
    bool stopping_ = false;
    std::thread thread_; ///< started with the first write
};

} // namespace zm
