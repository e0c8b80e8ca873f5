#pragma once

#include "objects/DragArea.hpp"

namespace zm {

/// A drag area hit-tested at its on-screen position on each of its cameras (else those of quibG), in order;
/// the first camera that hits decides. Moves and releases are those of DragArea.
class CameraDragArea : public DragArea {
public:
    using DragArea::DragArea;

    bool touchDown(double x, double y, int id) override;
};

} // namespace zm
