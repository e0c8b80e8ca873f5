#pragma once

#include "core/SceneNode.hpp"

#include <functional>

namespace zm {

/// Calls an action once after a number of seconds of the frame clock (`elapsed` of rt().quibG). Lives in a
/// group that updates it every frame: the effects layer of the screen holder or an enemy's own waits. A wait
/// in a group that is no longer updated never fires.
class TimeWait : public SceneNode {
public:
    std::function<void()> action;
    /// Seconds still to wait.
    double count;

    TimeWait(std::function<void()> action, double seconds) : action(std::move(action)), count(seconds) {}

    /// Counts the frame's step down; once the count reaches 0 the wait is spent (neither alive nor existing, so
    /// its slot may be reused) and then runs its action.
    void update() override;
};

} // namespace zm
