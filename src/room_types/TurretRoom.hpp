#pragma once

#include "room_types/Room.hpp"
#include "room_types/RoomSettings.hpp"

#include <memory>
#include <string>

namespace zm {

class Bullet;
class Enemy;
class Mine;
class ObjectGroup;

/// The turret art of a family.
enum class TurretArt { Cannon, Laser, MineTube };

/// A room with a turning turret and a firing cycle: gun rooms, ice rooms and mine launchers. Every frame the
/// turret turns toward the nearest enemy it may aim at; every bulletRate beats of its life it fires where
/// the turret points, when its target lives. The room art is the cannon base of the world.
class TurretRoom : public Room {
public:
    /// Beats per firing cycle, and beats left in the current one.
    int bulletRate = 0;
    int nextBullet = 0;
    /// Turret angle in radians (aim convention of objects/Aim.hpp), pi/2 (left) at first.
    double currentAim;
    /// Most the turret turns per thirtieth of a second, in radians.
    double aimSpeed = 0.0;
    /// The turret, drawn at the room's centre turned by currentAim + pi; null when the art is missing.
    std::shared_ptr<ObjectGroup> shotSvg;
    /// Scale of the turret art (button previews change it).
    double scale = 1.0;
    std::string prefix;
    /// How the class reads its tuning keys.
    TuningFamily family;

    /// The enemy chosen in the last update, while it is still held by the play screen.
    std::shared_ptr<Enemy> target() const { return target_.lock(); }

    /// The room update, then the turret turns toward the nearest enemy it may aim at.
    void update() override;
    /// While alive: the pending pulse, then one beat of the firing cycle.
    void sync() override;
    /// The room, then the turret with the camera's scroll and zoom (no shake), while the room exists.
    void draw() override;
    void setScale(double s) override;

protected:
    TurretRoom(double x, double y, PlayState* world, RoomOptions options, const RoomLevel& level, TurretArt art);

    /// Whether the turret may aim at enemy; every living enemy by default.
    virtual bool canTarget(const Enemy& enemy) const;
    /// Fires at the living target: the message and the shot.
    virtual void fire(const std::shared_ptr<Enemy>& target) = 0;
    /// art at the room's centre, scaled by scale and turned by rotation, through the camera without shake.
    void drawArt(ObjectGroup& art, double rotation) const;
    /// The play screen's shot list takes shot (one shot counted), with its body and velocity; a bullet's
    /// rotation follows. The world must exist.
    void launch(const std::shared_ptr<Bullet>& shot, const Vec2& velocity) const;
    void launch(const std::shared_ptr<Mine>& shot, const Vec2& velocity) const;

private:
    void aimStep();

    std::weak_ptr<Enemy> target_;
};

} // namespace zm
