#pragma once

#include "core/Rectangle.hpp"
#include "core/Vec2.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zm {

class Camera;
class ObjectGroup;
class ZMEntity;
class quibSprite;
class quibSpriteSheet;

/// Slack in pixels added to the deepest overlap that separation accepts; not scaled with the screen.
inline constexpr double OVERLAP_BIAS = 1.0;

/// Sides of a box, for separation: which sides accept it, and which touched something this frame.
struct Sides {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
};

/// What separation found this frame: the sides that touched and the objects met. Emptied at the start of
/// every Object::update; the pointers are valid until then.
struct Touching : Sides {
    std::vector<Object*> other;
};

/// How an object draws itself: a sprite tile (or a white box without a sprite), a sprite stretched over
/// its box, or its SVG art.
enum class DrawType { Tile, Stretched, Svg };

/// A box on screen after a camera offset: position truncated toward zero, sizes zoomed but not truncated.
struct ScreenBox {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
};

/// v + a * elapsed, then drag over elapsed, then the clamp to +-m: one axis of one movement step.
double computeVelocity(double v, double a, double d, std::optional<double> m, double elapsed);
/// v slowed by d toward 0, never past it.
double calcDrag(double v, double d);
/// v clamped to [-m, m].
double calcMax(double v, double m);

/// The scene object every widget, room, enemy, shot and effect derives from. pos is the top-left corner
/// (CenteredObject makes it the centre); reads the shared state through rt().
class Object : public Rectangle {
public:
    /// Position before the latest movement step; the construction position until the object moves.
    Vec2 last;
    /// How much of the camera scroll and zoom applies: (1, 1) moves with the world, (0, 0) stays fixed
    /// on screen. Held, not copied: objects handed the same vector share it. Never null.
    std::shared_ptr<Vec2> scrollFactor = std::make_shared<Vec2>(1.0, 1.0);
    /// Subtracted from the position when drawing.
    Vec2 offset;

    bool immovable = true;
    bool moves = false;
    Vec2 velocity;     ///< pixels per second
    Vec2 acceleration; ///< pixels per second squared
    Vec2 drag;         ///< pixels per second lost per second, per axis; 0 means none
    std::optional<Vec2> maxVelocity;
    Touching touching;
    Sides allowCollisions{true, true, true, true};
    /// Share of its own velocity that a pushed object keeps, reversed.
    double elasticity = 0.0;

    /// The sheet sprites are queued on: "tiles" unless a subclass sets another.
    std::shared_ptr<quibSpriteSheet> sheet;
    std::shared_ptr<quibSprite> sprite;
    DrawType drawType = DrawType::Tile;
    std::shared_ptr<ObjectGroup> svg;
    int flip = 0;
    /// Stretched drawing: true when the box already is the sprite's trimmed image at its trim offsets (glyphs),
    /// false when it is the sprite's whole untrimmed frame.
    bool trimmedBox = false;
    /// Cameras to draw through; empty means those of quibG.
    std::vector<std::shared_ptr<Camera>> cameras;
    /// Draw sprite tiles even when off screen.
    bool forceDraw = false;
    /// Cull box, cached on the first draw: the main camera's size at that moment.
    std::optional<Rectangle> cam;

    Object(double x, double y, double w, double h);

    virtual void setScrollFactor(std::shared_ptr<Vec2> v);
    virtual void setLayer(int newLayer) { layer = newLayer; }
    /// Draw through this camera only.
    virtual void setCamera(std::shared_ptr<Camera> camera);
    /// The box's centre, pos + (w / 2, h / 2).
    virtual Vec2 center() const;
    void center(Vec2& out) const { out = center(); }

    /// One movement step over quibG's elapsed; touching is emptied first, also when the object does not move.
    void update() override;
    void draw() override;
    /// The sprite stretched over the box through each camera, tint not premultiplied; no culling.
    void drawStretched();
    /// The sprite as a band 2 * w wide from p1 to p2, running w past each end; no culling.
    void drawLine(const Vec2& p1, const Vec2& p2, double w = 1.0);

    /// On-screen position without zoom and shake, truncated toward zero.
    Vec2 getCameraOffset(const Camera& camera) const;
    /// On-screen box with zoom and shake, each scaled by the scroll factor.
    ScreenBox getCameraOffsetZoom(const Camera& camera) const;

    Object* asObject() override { return this; }
    /// True for circles (CenteredObject), whose pos is the centre and w the diameter.
    virtual bool isCentered() const { return false; }
    /// Against a group: each living member against this object, callbacks (member, this). Against an
    /// object: only a living object overlaps; callbacks (this, other).
    bool overlap(SceneNode& other, const OverlapCallback& notify = {}, const OverlapCallback& process = {}) override;
    /// Both centred: distance between centres below the sum of half widths.
    bool centerCenterOverlap(const Object& other) const;
    /// This centred object's box, centred on pos, strictly overlaps the other's box.
    bool centerRectOverlap(const Object& other) const;

    /// Pushes two objects apart, vertically first; true when something moved. Usable as a process callback.
    static bool separate(Object& o1, Object& o2);
    static bool separateX(Object& o1, Object& o2);
    static bool separateY(Object& o1, Object& o2);

    /// The cameras this object draws through: its own, else quibG's.
    const std::vector<std::shared_ptr<Camera>>& drawCameras() const;
    /// getCameraOffsetZoom of a box at `at` of size bw x bh, with this object's scroll factor and offset.
    ScreenBox zoomedBox(const Camera& camera, const Vec2& at, double bw, double bh) const;

private:
    std::shared_ptr<ZMEntity> entity_; // made on the first stretched draw
};

} // namespace zm
