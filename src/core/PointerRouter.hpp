#pragma once

#include <set>

namespace zm {

/// Per-frame filter of pointer drags: the first drag of each button in a frame passes, later ones
/// of that button are dropped (not merged) until the frame ends.
class PointerRouter {
public:
    /// True when this drag of `button` should reach the screens; counts it if so.
    bool passDrag(int button);
    /// Drags passed on since the last frame end.
    int dragCount() const { return dragCount_; }
    /// Forgets this frame's drags.
    void endFrame();

private:
    std::set<int> dragged_;
    int dragCount_ = 0;
};

} // namespace zm
