#include "room_types/PulseWait.hpp"

namespace zm {

void PulseWait::beat() {
    if (!alive) {
        return;
    }
    --count;
    if (count <= 0) {
        alive = false;
        exists = false;
        // The function may drop the last reference to this wait.
        const std::function<void()> call = std::move(fn);
        call();
    }
}

} // namespace zm
