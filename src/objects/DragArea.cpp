/*
 * Follows held fingers by id from touch down to release, reporting each stage to a handler; moves
 * and releases of unmarked fingers pass through.
 */
#include "objects/DragArea.hpp"

namespace zm {

DragArea::DragArea(double x, double y, double w, double h) : Button(x, y, w, h) {}

bool DragArea::touchDown(double x, double y, int id) {
    if (!doesPointTouch({x, y})) {
        return true;
    }
    return beginDrag(x, y, id);
}

bool DragArea::beginDrag(double x, double y, int id) {
    markFinger(id);
    lastPos[id] = Vec2(x, y);
    return call(onStart, x, y, id);
}

bool DragArea::touchMoved(double x, double y, int id) {
    if (!isMarked(id)) {
        return true;
    }
    // Runs before lastPos changes so the handler can work out the step, from 10 to 14 being 4. It
    // must leave this area alive, as lastPos is written afterwards.
    call(onMove, x, y, id);
    lastPos[id] = Vec2(x, y);
    return true;
}

bool DragArea::touchUp(double x, double y, int id) {
    if (!unmarkFinger(id)) {
        return true;
    }
    return call(onPress, x, y, id);
}

void DragArea::draw() {
    if (sprite) {
        Object::draw();
    }
}

} // namespace zm
