#pragma once

#include "enemy_data/EnemyWorld.hpp"

namespace zm {

class PlayState;

/// The play screen as its enemies see it: each call forwards to the screen, which owns this and outlives
/// every enemy of its level.
class PlayWorld : public EnemyWorld {
public:
    explicit PlayWorld(PlayState& state) : state_(&state) {}

    Group& enemies() override;
    /// Has the camera fit again at the end of the frame, taking in the sky of the hovering bosses.
    void keepSkyInView() override;
    Group& rooms() override;
    Group& enemyBullets() override;
    const Object& groundPlane() override;
    Object& rootRoom() override;
    bool over() const override;
    std::optional<TowerLimits> getTowerLimits() override;
    void add(std::shared_ptr<SceneNode> node) override;
    std::shared_ptr<QuibBox2d> physics() override;
    bool isRoom(const SceneNode& node) const override;
    void hitRoom(SceneNode& room, double damage) override;
    double groundLine() const override;

private:
    PlayState* state_;
};

} // namespace zm
