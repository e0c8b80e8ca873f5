/*
 * Counts a wait down by frame time and fires its action once.
 */
#include "core/TimeWait.hpp"

#include "core/Runtime.hpp"
#include "core/quibGlobal.hpp"

namespace zm {

void TimeWait::update() {
    if (!alive) {
        return;
    }
    count -= rt().quibG->elapsed;
    if (count > 0.0) {
        return;
    }
    alive = false;
    exists = false;
    if (action) {
        // Moved to a local so the running function survives a change to the member.
        std::function<void()> fire = std::move(action);
        action = nullptr;
        fire();
    }
}

} // namespace zm
