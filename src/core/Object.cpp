/*
 * Gives scene objects their movement, camera placement, overlap tests, separation and drawing.
 * update saves the old position in last before moving pos, and separation reads pos minus last as
 * the distance travelled, so it belongs after the update of both objects. Contacts go into
 * touching, which lasts until the next update. draw chooses between stretched, SVG, plain
 * rectangle and tile output; SVG art uses the main camera, while tiles and stretched sprites go
 * through drawCameras.
 */
#include "core/Object.hpp"

#include "core/Camera.hpp"
#include "core/Group.hpp"
#include "core/Runtime.hpp"
#include "core/TileSprites.hpp"
#include "core/quibGlobal.hpp"
#include "engine/ObjectGroup.hpp"
#include "engine/ZMEntity.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cmath>

namespace zm {

// With d = 2, a v of 5 becomes 3 and -5 becomes -3, while 1 becomes 0 because subtracting would
// cross zero. Expects d to be non-negative.
double calcDrag(double v, double d) {
    if (v - d > 0.0) {
        return v - d;
    }
    if (v + d < 0.0) {
        return v + d;
    }
    return 0.0;
}

double calcMax(double v, double m) {
    return std::clamp(v, -m, m);
}

double computeVelocity(double v, double a, double d, std::optional<double> m, double elapsed) {
    if (a != 0.0) {
        v += a * elapsed;
    }
    if (d != 0.0) {
        // Drag comes after acceleration, so it also brakes the speed just gained, and the clamp
        // comes last so that the result respects the limit.
        v = calcDrag(v, d * elapsed);
    }
    if (v != 0.0 && m) {
        v = calcMax(v, *m);
    }
    return v;
}

Object::Object(double x, double y, double w, double h) : Rectangle(x, y, w, h), last(x, y), sheet(findSheet("tiles")) {}

void Object::setCamera(std::shared_ptr<Camera> camera) {
    cameras = {std::move(camera)};
}

Vec2 Object::center() const {
    return {pos.x + w / 2.0, pos.y + h / 2.0};
}

const std::vector<std::shared_ptr<Camera>>& Object::drawCameras() const {
    return cameras.empty() ? rt().quibG->cameras : cameras;
}

void Object::update() {
    touching = Touching{};
    if (!moves) {
        return;
    }
    last = pos;
    const double elapsed = rt().quibG->elapsed;
    const auto step = [elapsed](double& v, double a, double d, std::optional<double> m) {
        // Moves by the mean of the old and new velocity, which keeps the path less dependent on
        // frame length. From rest with a = 100 and elapsed = 0.1, the target is 10 and the
        // displacement is 5 * 0.1 = 0.5. v is a reference, so the object's velocity is updated
        // here too.
        const double target = computeVelocity(v, a, d, m, elapsed);
        const double displacement = (v + (target - v) / 2.0) * elapsed;
        v = target;
        return displacement;
    };
    const double dx =
        step(velocity.x, acceleration.x, drag.x, maxVelocity ? std::optional(maxVelocity->x) : std::nullopt);
    const double dy =
        step(velocity.y, acceleration.y, drag.y, maxVelocity ? std::optional(maxVelocity->y) : std::nullopt);
    pos.x += dx;
    pos.y += dy;
}

Vec2 Object::getCameraOffset(const Camera& camera) const {
    const Vec2& sf = *scrollFactor;
    return {std::trunc(pos.x - camera.scroll.x * sf.x - offset.x + camera.pos.x),
            std::trunc(pos.y - camera.scroll.y * sf.y - offset.y + camera.pos.y)};
}

ScreenBox Object::getCameraOffsetZoom(const Camera& camera) const {
    return zoomedBox(camera, pos, w, h);
}

ScreenBox Object::zoomedBox(const Camera& camera, const Vec2& at, double bw, double bh) const {
    const Vec2& sf = *scrollFactor;
    // The scroll factor weakens the zoom as well as the scroll: at scale 2 a factor of 0.5 gives
    // 1.5, and a factor of 0 gives 1, so fixed objects keep their size.
    const double zx = 1.0 + (camera.scale - 1.0) * sf.x;
    const double zy = 1.0 + (camera.scale - 1.0) * sf.y;
    return {std::trunc((at.x - camera.xWithShake() * sf.x - offset.x) * zx + camera.pos.x),
            std::trunc((at.y - camera.yWithShake() * sf.y - offset.y) * zy + camera.pos.y), bw * zx, bh * zy};
}

bool Object::overlap(SceneNode& other, const OverlapCallback& notify, const OverlapCallback& process) {
    if (Group* group = other.asGroup()) {
        return group->overlap(*this, notify, process);
    }
    Object* o = other.asObject();
    if (o == nullptr || !alive) {
        return false;
    }
    bool overlapping = false;
    if (!isCentered() && !o->isCentered()) {
        overlapping = doesRectangleTouch(*o);
    } else if (isCentered() && o->isCentered()) {
        overlapping = centerCenterOverlap(*o);
    } else if (isCentered()) {
        overlapping = centerRectOverlap(*o);
    } else {
        // The test needs the centred object as its receiver, so the roles are swapped; callbacks
        // still get this object first.
        overlapping = o->centerRectOverlap(*this);
    }
    if (!overlapping) {
        return false;
    }
    // process runs before notify, so with separate as process, notify sees the corrected
    // positions. Its return value does not affect the result.
    if (process) {
        process(*this, *o);
    }
    if (notify) {
        notify(*this, *o);
    }
    return true;
}

bool Object::centerCenterOverlap(const Object& other) const {
    return pos.distance(other.pos) < w / 2.0 + other.w / 2.0;
}

bool Object::centerRectOverlap(const Object& other) const {
    const Rectangle box(pos.x - w / 2.0, pos.y - h / 2.0, w, h);
    return box.doesRectangleTouch(other);
}

namespace {

/// One axis of separation. The horizontal pass sweeps at the y of `last`, so it does not see what the
/// vertical pass just moved.
struct Axis {
    // Members are chosen through pointers so that one routine serves both axes. forward is the
    // side that leads when moving toward larger coordinates, backward the opposite one.
    double Vec2::*along;
    double Rectangle::*size;
    double Vec2::*across;
    double Rectangle::*acrossSize;
    bool sweepAcrossAtLast;
    bool Sides::*forward;
    bool Sides::*backward;
};

constexpr Axis xAxis{&Vec2::x, &Rectangle::w, &Vec2::y, &Rectangle::h, true, &Sides::right, &Sides::left};
constexpr Axis yAxis{&Vec2::y, &Rectangle::h, &Vec2::x, &Rectangle::w, false, &Sides::down, &Sides::up};

bool intervalsOverlap(double a, double aLength, double b, double bLength) {
    // Strict comparisons: intervals that merely share an edge do not overlap.
    return a + aLength > b && a < b + bLength;
}

bool sweptBoxesOverlap(const Axis& axis, const Object& o1, double d1, const Object& o2, double d2) {
    const auto acrossStart = [&axis](const Object& o) {
        return axis.sweepAcrossAtLast ? o.last.*axis.across : o.pos.*axis.across;
    };
    // Each box is stretched to cover its path in this step, so a fast object cannot skip over a
    // thin one. At position 10 with d = 3 the interval starts at 7 and is 3 longer; with d = -3 it
    // starts at 10 and is also 3 longer.
    return intervalsOverlap(o1.pos.*axis.along - std::max(0.0, d1), o1.*axis.size + std::abs(d1),
                            o2.pos.*axis.along - std::max(0.0, d2), o2.*axis.size + std::abs(d2)) &&
           intervalsOverlap(acrossStart(o1), o1.*axis.acrossSize, acrossStart(o2), o2.*axis.acrossSize);
}

void markTouch(Object& o1, bool Sides::*side1, Object& o2, bool Sides::*side2) {
    o1.touching.*side1 = true;
    o2.touching.*side2 = true;
    o1.touching.other.push_back(&o2);
    o2.touching.other.push_back(&o1);
}

void moveAlong(const Axis& axis, Object& o, double delta) {
    Vec2 p = o.pos;
    p.*axis.along += delta;
    o.setPosition(p.x, p.y);
}

bool separateAxis(const Axis& axis, Object& o1, Object& o2) {
    if (o1.immovable && o2.immovable) {
        return false;
    }
    const double d1 = o1.pos.*axis.along - o1.last.*axis.along;
    const double d2 = o2.pos.*axis.along - o2.last.*axis.along;
    // Equal displacements mean no relative motion along this axis, so there is no direction in
    // which to push.
    if (d1 == d2 || !sweptBoxesOverlap(axis, o1, d1, o2, d2)) {
        return false;
    }
    // Overlap deeper than this step's motion can explain is left alone. With d1 = 4 and d2 = 0 the
    // limit is 5, so an overlap of 3 is resolved and one of 8 is ignored.
    const double maxOverlap = std::abs(d1) + std::abs(d2) + OVERLAP_BIAS;
    double overlap = 0.0;
    if (d1 > d2) {
        // overlap is signed: positive here, negative in the other branch. Moving o1 by -overlap or
        // o2 by +overlap then parts them in both cases. With o1 at 8, 4 wide, and o2 at 10,
        // overlap is 2 and o1 returns to 6.
        overlap = o1.pos.*axis.along + o1.*axis.size - o2.pos.*axis.along;
        if (overlap > maxOverlap || !(o1.allowCollisions.*axis.forward) || !(o2.allowCollisions.*axis.backward)) {
            overlap = 0.0;
        } else {
            markTouch(o1, axis.forward, o2, axis.backward);
        }
    } else {
        overlap = o1.pos.*axis.along - o2.*axis.size - o2.pos.*axis.along;
        if (-overlap > maxOverlap || !(o2.allowCollisions.*axis.forward) || !(o1.allowCollisions.*axis.backward)) {
            overlap = 0.0;
        } else {
            markTouch(o1, axis.backward, o2, axis.forward);
        }
    }
    if (overlap == 0.0) {
        return false;
    }
    const double v1 = o1.velocity.*axis.along;
    const double v2 = o2.velocity.*axis.along;
    if (!o1.immovable && !o2.immovable) {
        // When both can move, each takes half the correction and the velocities stay unchanged.
        moveAlong(axis, o1, -overlap / 2.0);
        moveAlong(axis, o2, overlap / 2.0);
    } else if (!o1.immovable) {
        moveAlong(axis, o1, -overlap);
        // The pushed object takes the other's velocity minus its own scaled by elasticity: 100
        // against a resting object at 0.5 gives -50, and at 0 it stops.
        o1.velocity.*axis.along = v2 - v1 * o1.elasticity;
    } else {
        moveAlong(axis, o2, overlap);
        o2.velocity.*axis.along = v1 - v2 * o2.elasticity;
    }
    return true;
}

} // namespace

bool Object::separateX(Object& o1, Object& o2) {
    return separateAxis(xAxis, o1, o2);
}

bool Object::separateY(Object& o1, Object& o2) {
    return separateAxis(yAxis, o1, o2);
}

bool Object::separate(Object& o1, Object& o2) {
    // Both passes are stored first because a direct || would skip the horizontal one. Vertical
    // must run first, since the horizontal sweep uses the earlier y to disregard its correction.
    const bool movedY = separateY(o1, o2);
    const bool movedX = separateX(o1, o2);
    return movedY || movedX;
}

void Object::setScrollFactor(std::shared_ptr<Vec2> v) {
    // The fallback keeps scrollFactor non-null, as the drawing code dereferences it unchecked. The
    // SVG group is handed the two numbers, so later edits inside a shared vector need another call
    // to reach it.
    scrollFactor = v ? std::move(v) : std::make_shared<Vec2>(1.0, 1.0);
    if (svg) {
        svg->setScrollFactor(scrollFactor->x, scrollFactor->y);
    }
}

void Object::draw() {
    const Camera& main = *rt().quibG->camera;
    if (!cam) {
        cam.emplace(0.0, 0.0, main.w, main.h);
    }
    if (drawType == DrawType::Stretched) {
        drawStretched();
        return;
    }
    // An Svg object without art falls through to the rectangle or tile path.
    if (drawType == DrawType::Svg && svg) {
        const Tint c = tint->clamped();
        svg->setPosition(pos.x, pos.y);
        svg->setColor(c.r, c.g, c.b, c.a);
        svg->draw(main.xWithShake(), main.yWithShake(), main.scale);
        return;
    }
    if (!sprite) {
        Rectangle::draw();
        return;
    }
    if (!sheet) {
        return;
    }
    // Tiles take a premultiplied tint, unlike the SVG and stretched paths, which pass the clamped
    // one.
    const Tint c = tint->premultiplied();
    for (const auto& camera : drawCameras()) {
        const Vec2 at = getCameraOffset(*camera);
        if (forceDraw || cam->doesBoxTouch(at.x, at.y, w, h)) {
            sheet->addTile(*sprite, at.x, at.y, layer, flip, c.r, c.g, c.b, c.a);
        }
    }
}

void Object::drawStretched() {
    if (!sprite) {
        return;
    }
    if (!entity_) {
        entity_ = std::make_shared<ZMEntity>();
    }
    const Tint c = tint->clamped();
    // All settings are passed again on every draw, so changed fields take effect without notifying
    // the cached entity.
    entity_->setSheet(sheet);
    entity_->setSprite(sprite);
    entity_->setFlip(flip);
    entity_->setTrimmedBox(trimmedBox);
    entity_->setWidth(w);
    entity_->setHeight(h);
    entity_->setPosition(pos.x, pos.y);
    entity_->setScrollFactor(scrollFactor->x, scrollFactor->y);
    entity_->setTint(c.r, c.g, c.b, c.a);
    for (const auto& camera : drawCameras()) {
        entity_->setCamera(camera->scroll.x, camera->scroll.y, camera->scale);
        entity_->draw();
    }
}

void Object::drawLine(const Vec2& p1, const Vec2& p2, double width) {
    if (!sprite || !sheet) {
        return;
    }
    const Tint c = tint->premultiplied();
    for (const auto& camera : drawCameras()) {
        // The vector from p1 to p2 is passed as the box size, so it is zoomed with the position;
        // it may be negative. width is applied afterwards and stays in screen pixels.
        const ScreenBox box = zoomedBox(*camera, p1, p2.x - p1.x, p2.y - p1.y);
        const Vec2 a(box.x, box.y);
        const Vec2 b(box.x + box.w, box.y + box.h);
        // e points along the line and n across it, both width long. From (0, 0) to (10, 0) with
        // width 1 the corners are (-1, -1), (-1, 1), (11, -1) and (11, 1).
        const Vec2 e = b.copy().sub(a).normalize().mult(width);
        const Vec2 n(-e.y, e.x);
        const Corners corners{{a.x - n.x - e.x, a.y - n.y - e.y},
                              {a.x + n.x - e.x, a.y + n.y - e.y},
                              {b.x - n.x + e.x, b.y - n.y + e.y},
                              {b.x + n.x + e.x, b.y + n.y + e.y}};
        sheet->addCornerTile(*sprite, corners, layer, flip, c.r, c.g, c.b, c.a);
    }
}

} // namespace zm
