/*
 * Starts at most one drag per touch down, at the first camera whose on-screen box contains it.
 */
#include "objects/CameraDragArea.hpp"

#include "core/Camera.hpp"

namespace zm {

bool CameraDragArea::touchDown(double x, double y, int id) {
    for (const auto& camera : drawCameras()) {
        if (screenBox(*camera).doesPointTouch({x, y})) {
            return beginDrag(x, y, id);
        }
    }
    return true;
}

} // namespace zm
