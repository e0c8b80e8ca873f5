/*
 * Filters drags through a set of buttons: a failed insert marks a repeat within the frame.
 */
#include "core/PointerRouter.hpp"

namespace zm {

bool PointerRouter::passDrag(int button) {
    if (!dragged_.insert(button).second) {
        return false;
    }
    ++dragCount_;
    return true;
}

void PointerRouter::endFrame() {
    dragged_.clear();
    dragCount_ = 0;
}

} // namespace zm
