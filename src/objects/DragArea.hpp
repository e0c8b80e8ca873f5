#pragma once

#include "objects/Button.hpp"

#include <map>

namespace zm {

/// A box that follows a finger that went down inside it: onStart on the touch down, onMove on every move,
/// onPress on the release wherever it happens (no click). Invisible unless given a sprite.
class DragArea : public Button {
public:
    /// The last known position of each held finger. Inside onMove it still holds the previous position.
    std::map<int, Vec2> lastPos;
    /// Called on a touch down inside; its result is the walk's.
    TouchHandler onStart;
    /// Called on every move of a held finger; its result is ignored (the walk goes on).
    TouchHandler onMove;

    DragArea(double x, double y, double w, double h);

    bool touchDown(double x, double y, int id) override;
    bool touchMoved(double x, double y, int id) override;
    bool touchUp(double x, double y, int id) override;
    /// Only with a sprite.
    void draw() override;

protected:
    /// Holds the finger and reports the start.
    bool beginDrag(double x, double y, int id);
};

} // namespace zm
