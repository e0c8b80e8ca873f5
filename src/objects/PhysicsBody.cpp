#include "objects/PhysicsBody.hpp"

namespace zm {

std::shared_ptr<PhysicsBody> PhysicsBody::attach(SceneNode& node, const std::shared_ptr<QuibBox2d>& world, double cx,
                                                 double cy, double hw, double hh, int kind, BodyMotion motion) {
    if (!world) {
        return nullptr;
    }
    auto rect = std::make_unique<QuibBox2dRect>(world, cx, cy, hw, hh, kind, 0.4, 0.4, true, motion);
    // Stored as the node's own pointer, so bodyNode can cast it back.
    rect->setData(std::static_pointer_cast<void>(node.shared_from_this()));
    return std::make_shared<PhysicsBody>(std::move(rect));
}

std::shared_ptr<SceneNode> bodyNode(const std::shared_ptr<void>& data) {
    // Every body of the game gets its data through attach.
    return std::static_pointer_cast<SceneNode>(data);
}

} // namespace zm
