#pragma once

#include "core/Group.hpp"

#include <memory>

namespace zm {

/// The screen holder: the stacked screens (in the game's flow exactly one, the current screen) and an
/// effects layer drawn above every screen. Touches reach the screens only, never the effects layer.
class WrapperState : public Group {
public:
    /// A holder whose stack holds screen and whose effects layer is empty.
    explicit WrapperState(std::shared_ptr<SceneNode> screen);

    /// The stacked screens, bottom first; member 1 of the holder.
    std::shared_ptr<Group> substates;
    /// The effects layer: explosions, pops, timed waits and emitters that outlive their maker; member 2.
    std::shared_ptr<Group> particles;
    /// The bottom screen: the current one, which receives the beat.
    std::shared_ptr<SceneNode> substate;
    /// The last modal panel shown with displayModal.
    std::shared_ptr<SceneNode> modalModel;
    /// The play screen's bullet-explosion and money emitters, kept in the effects layer.
    std::shared_ptr<SceneNode> bulletParticles;
    std::shared_ptr<SceneNode> moneyParticles;

    /// Puts newScreen in the bottom slot in place of the current screen. The old screen is dropped
    /// without notice; screens stacked above stay. A screen set during the stack's update is drawn in
    /// this frame's draw before its first update.
    void changeState(std::shared_ptr<SceneNode> newScreen);

    /// Touches go to the stack only, topmost screen first.
    bool touchDown(double x, double y, int id) override { return substates->touchDown(x, y, id); }
    bool touchMoved(double x, double y, int id) override { return substates->touchMoved(x, y, id); }
    bool touchUp(double x, double y, int id) override { return substates->touchUp(x, y, id); }
    bool mouseMoved(double x, double y) override { return substates->mouseMoved(x, y); }

    /// The other stack operations; nothing in the game's flow calls them.
    std::shared_ptr<SceneNode> addState(std::shared_ptr<SceneNode> screen);
    void addStateAbove(const std::shared_ptr<SceneNode>& existing, std::shared_ptr<SceneNode> screen);
    void replaceState(const std::shared_ptr<SceneNode>& existing, std::shared_ptr<SceneNode> screen);
    void removeState(const std::shared_ptr<SceneNode>& screen);
    void displayModal(std::shared_ptr<SceneNode> panel, const std::shared_ptr<SceneNode>& above = nullptr);
    void hideModal();
};

} // namespace zm
