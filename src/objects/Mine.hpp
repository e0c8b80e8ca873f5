#pragma once

#include "core/CenteredObject.hpp"
#include "objects/ContactHandler.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zm {

class PlayState;

/// What a mine is made with; an absent value takes the mine's own default.
struct MineSettings {
    std::optional<double> fuseStart; ///< seconds closed: 0.5
    std::optional<double> fuseEnd;   ///< seconds open before it fizzles: 5
    std::optional<double> radius;    ///< side of the blast square in design units: 150
    std::optional<double> power;     ///< damage of the blast: the tuning value "mine_damage"
};

/// The fuse, radius and power keys settingName + "fuse_start" ... as the tuning table holds them.
MineSettings mineSettingsOf(std::string_view settingName);

/// A thrown mine. It slides out and slows by 2 % a frame; stays closed and harmless (not alive) for its
/// fuse, collecting the enemies over it; then opens (alive): an enemy touching it, or one still over it at
/// that moment, sets it off, and the blast hits every living enemy inside a square around it. An open mine
/// that nobody touches fizzles out. pos is the centre.
class Mine : public CenteredObject, public ContactHandler {
public:
    /// (x, y): the centre. parent: the play screen, which outlives the mine. scale: of the sprite, doubled
    /// when r_scale is exactly 4; the box is the closed frame's trimmed size times it.
    Mine(double x, double y, PlayState* parent, const MineSettings& settings, double scale = 1.0);

    enum class State { Closed, Open, Gone };

    PlayState* parent;
    State state = State::Closed;
    /// Seconds until it opens, then seconds an open mine still waits.
    double openTime;
    double maxWait;
    /// Side of the blast square in pixels.
    double areaEffectRadius;
    double damageAmount;

    /// A static body over the mine in the play screen's physics world. Call once the mine is owned.
    void makeBody();
    /// The enemies that began touching it while closed and have not left.
    std::size_t enemiesOverCount() const;

    /// Moves, carries the body, runs the fuses, then slows down.
    void update() override;
    /// A living enemy began touching it: an open mine goes off, a closed one remembers the enemy.
    void handleCollision(SceneNode* other) override;
    /// An enemy left a closed mine.
    void handleCollisionEnd(SceneNode* other) override;
    /// Goes off, only once open: harmless, a small puff; otherwise the blast. The body is released on the
    /// next update of the mine's group.
    void kill(bool harmless);
    void kill() override { kill(true); }

private:
    void open();
    void blast();

    std::shared_ptr<quibSprite> openSprite_;
    std::vector<std::weak_ptr<SceneNode>> enemiesOver_;
};

/// The small mine of the mine ring: scale from "mini_mine_scale" (0.5 when absent).
class MiniMine : public Mine {
public:
    MiniMine(double x, double y, PlayState* parent, const MineSettings& settings);
};

} // namespace zm
