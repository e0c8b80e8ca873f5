/*
 * Gives the default node behaviour: touches pass on, overlaps find nothing, and a killed node's
 * body is destroyed in a later step.
 */
#include "core/SceneNode.hpp"

namespace zm {

bool SceneNode::touchDown(double, double, int) {
    return true;
}

bool SceneNode::touchMoved(double, double, int) {
    return true;
}

bool SceneNode::touchUp(double, double, int) {
    return true;
}

bool SceneNode::mouseMoved(double, double) {
    return true;
}

void SceneNode::kill() {
    killb2d = true;
    alive = false;
    exists = false;
}

bool SceneNode::overlap(SceneNode&, const OverlapCallback&, const OverlapCallback&) {
    return false;
}

void SceneNode::releaseBodyIfMarked() {
    if (b2d && killb2d) {
        // Emptying b2d first means a call made from within destroy() finds no body to destroy
        // twice.
        const std::shared_ptr<BodyLink> body = std::move(b2d);
        killb2d = false;
        body->destroy();
    }
}

} // namespace zm
