#pragma once

#include "core/SceneNode.hpp"
#include "engine/QuibBox2d.hpp"

#include <memory>

namespace zm {

/// A scene node's physics body: the world's rectangle, named in reports by its node. Held by the node (`b2d`),
/// destroyed through the node's killb2d mark.
class PhysicsBody : public BodyLink {
public:
    /// A body centred on (cx, cy) with half extents hw x hh that names node in its reports, or null when
    /// there is no world. kind as QuibBox2dRect takes it.
    static std::shared_ptr<PhysicsBody> attach(SceneNode& node, const std::shared_ptr<QuibBox2d>& world, double cx,
                                               double cy, double hw, double hh, int kind, BodyMotion motion);

    explicit PhysicsBody(std::unique_ptr<QuibBox2dRect> rect) : rect_(std::move(rect)) {}

    void destroy() override { rect_->destroy(); }
    /// Moves the body's centre; moving objects call it every frame.
    void setPosition(double cx, double cy) { rect_->setPosition(cx, cy); }
    QuibBox2dRect& rect() { return *rect_; }

private:
    std::unique_ptr<QuibBox2dRect> rect_;
};

/// The data a body was given by attach, as the node it names; null for anything else.
std::shared_ptr<SceneNode> bodyNode(const std::shared_ptr<void>& data);

} // namespace zm
