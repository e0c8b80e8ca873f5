#pragma once

#include "core/Object.hpp"

#include <memory>

namespace zm {

/// An earlier connector between two rooms: one black quad 4 x r_scale thick along the diagonal of the box
/// around both. Draws nothing once either room is gone.
class Pipe : public Object {
public:
    Pipe(std::weak_ptr<Object> from, std::weak_ptr<Object> to);

    /// The diagonal's end points, from the corner on the first room's side; false when a room is gone.
    bool ends(Vec2& start, Vec2& end) const;
    void draw() override;

private:
    std::weak_ptr<Object> from_;
    std::weak_ptr<Object> to_;
};

/// An earlier static block, coloured (130, 230, 130) and drawn as a stretched "white.png".
class Shooter : public Object {
public:
    Shooter(double x, double y, double w, double h);
};

} // namespace zm
