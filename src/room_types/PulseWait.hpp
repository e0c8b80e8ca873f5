#pragma once

#include "core/SceneNode.hpp"

#include <functional>

namespace zm {

/// A beat countdown: calls its function once, on the beat on which its count reaches 0. Rooms pass their
/// pulse on with one; the play screen queues the root room's pulse with another.
class PulseWait : public SceneNode {
public:
    PulseWait(std::function<void()> fn, int count) : fn(std::move(fn)), count(count) {}

    std::function<void()> fn;
    /// Beats still to wait.
    int count;

    /// One beat: lowers the count and, once it is 0 or less, ends the wait and calls the function. Does nothing
    /// after the wait has ended.
    void beat();
};

} // namespace zm
