#pragma once

namespace zm {

class SceneNode;

/// What an object with a physics body does when its body begins or stops touching another. other is the other
/// body's object, or null when that object has gone. Called after the world's step, never inside it.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void handleCollision(SceneNode* other) = 0;
    virtual void handleCollisionEnd(SceneNode* /*other*/) {}
};

} // namespace zm
