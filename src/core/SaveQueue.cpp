/*
 * Passes a save from the frame thread to a worker: requested_ stays on the calling side, while
 * waiting_, writing_ and stopping_ are shared with run() under mutex_, and changed_ wakes
 * whichever side is waiting.
 */
#include "core/SaveQueue.hpp"

namespace zm {

SaveQueue::SaveQueue(Take take) : take_(std::move(take)) {}

SaveQueue::~SaveQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SaveQueue::request() {
    requested_ = true;
}

void SaveQueue::endFrame() {
    if (!requested_) {
        return;
    }
    requested_ = false;
    Write write = take_();
    if (!write) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(write);
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void SaveQueue::finish() {
    endFrame();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return; // stopping, with nothing left to write
        }
        Write write = std::move(waiting_);
        // A moved-from std::function may still hold a target, and the loop would then run it
        // again.
        waiting_ = nullptr;
        // Set before unlocking, so finish() cannot see both clear while a write is in hand.
        writing_ = true;
        lock.unlock();
        write();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

} // namespace zm
