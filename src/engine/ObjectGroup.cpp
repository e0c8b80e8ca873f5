/*
 * Keeps a list of coloured, textured quads and queues them into a sprite sheet, either as still
 * art or as flying pieces. For still art the group's transform and the camera merge into one map,
 * and the resulting vertices are kept so that an unchanged draw can queue them again. After
 * explode, each quad instead moves by its own stored velocity and spin, worked out from the
 * sheet's clock at every draw. Changes to quads, sheet or circle discard the kept vertices by
 * hand, while changes to transform, tint or camera are noticed by comparing a key.
 */
#include "engine/ObjectGroup.hpp"

#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace zm {

namespace {

constexpr double kFeather = 1.0;             // smoothed edges fade out over this many screen pixels
constexpr double kExplodeGravity = 900.0;    // pixels per second squared
constexpr double kExplodeMinSpeed = 120.0;   // pixels per second
constexpr double kExplodeSpeedRange = 260.0; // pixels per second
constexpr double kExplodeLift = 180.0;       // extra upward speed, pixels per second
constexpr double kExplodeMaxSpin = 6.0;      // radians per second
constexpr double kPi = 3.14159265358979323846;

/// A fixed pseudo-random number in [0, 1) for a quad, so that a shatter looks the same on every run.
double hash01(std::uint64_t n) {
    n += 0x9E3779B97F4A7C15ull;
    n = (n ^ (n >> 30)) * 0xBF58476D1CE4E5B9ull;
    n = (n ^ (n >> 27)) * 0x94D049BB133111EBull;
    n ^= n >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The largest
    // result is (2^53 - 1) / 2^53, so 1 is never reached.
    return static_cast<double>(n >> 11) * (1.0 / 9007199254740992.0);
}

Point centreOf(const Corners& c) {
    return {(c.topLeft.x + c.topRight.x + c.bottomLeft.x + c.bottomRight.x) * 0.25,
            (c.topLeft.y + c.topRight.y + c.bottomLeft.y + c.bottomRight.y) * 0.25};
}

template <typename F> Corners mapCorners(const Corners& c, F f) {
    return {f(c.topLeft), f(c.topRight), f(c.bottomLeft), f(c.bottomRight)};
}

Corners allAt(Point p) {
    return {p, p, p, p};
}

/// The circle sprite's centre texel: an opaque, soft-free spot to texture smoothing bands with.
Point circleCentre(const quibSprite& circle) {
    const PixelRect& t = circle.textureRect();
    return {t.x + t.w * 0.5, t.y + t.h * 0.5};
}

/// Where a shattered quad is after the given seconds: thrown, pulled down and spun about its centre.
Corners shatter(const Corners& world, const ObjectGroupPiece& piece, double seconds) {
    const Point centre = centreOf(world);
    const double angle = piece.spin * seconds;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx = piece.vx * seconds;
    // y grows downward, so gravity adds to it. After 1 s a piece thrown at vy = -180 has moved
    // -180 + 0.5 * 900 = 270 pixels, which is down.
    const double dy = piece.vy * seconds + 0.5 * kExplodeGravity * seconds * seconds;
    return mapCorners(world, [&](Point p) {
        const double rx = p.x - centre.x;
        const double ry = p.y - centre.y;
        return Point{centre.x + rx * c - ry * s + dx, centre.y + rx * s + ry * c + dy};
    });
}

} // namespace

// Order matters. Scaling by 2 and then moving by 10 takes x = 3 to 16; moving first and then
// scaling gives e = 20 and takes 3 to 26.
Affine Affine::then(const Affine& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

void ObjectGroup::addCorners(const quibSprite& sprite, const Corners& corners, const quibColor& color, bool stroke) {
    const PixelRect& t = sprite.textureRect();
    const Corners texture{{t.x, t.y}, {t.x + t.w, t.y}, {t.x, t.y + t.h}, {t.x + t.w, t.y + t.h}};
    quads_.push_back({corners, texture, color, stroke});
    // The key of a still draw does not cover the quads, so without this the next draw could repeat
    // the tiles from before the new quad.
    drawn_.clear();
}

// Checking corners is enough, because an affine map keeps the extremes of a quad at its corners.
// The corners are transformed first, so the result is the box of the turned art, not a turned box.
template <typename Pick> double ObjectGroup::bound(Pick pick, bool wantMax) const {
    if (quads_.empty()) {
        return 0.0;
    }
    double best = wantMax ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    for (const Quad& quad : quads_) {
        for (const Point& p :
             {quad.corners.topLeft, quad.corners.topRight, quad.corners.bottomLeft, quad.corners.bottomRight}) {
            const double v = pick(transform_.apply(p));
            best = wantMax ? std::max(best, v) : std::min(best, v);
        }
    }
    return best;
}

double ObjectGroup::getMinX() const {
    return bound([](Point p) { return p.x; }, false);
}
double ObjectGroup::getMaxX() const {
    return bound([](Point p) { return p.x; }, true);
}
double ObjectGroup::getMinY() const {
    return bound([](Point p) { return p.y; }, false);
}
double ObjectGroup::getMaxY() const {
    return bound([](Point p) { return p.y; }, true);
}

void ObjectGroup::scale(double sx, double sy) {
    transform_ = transform_.then({sx, 0.0, 0.0, sy, 0.0, 0.0});
}

void ObjectGroup::rotate(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    transform_ = transform_.then({c, s, -s, c, 0.0, 0.0});
}

// Moves the pivot to the origin, turns, and moves it back. A quarter turn about (10, 0) takes (12,
// 0) to (2, 0), then (0, 2), then (10, 2).
void ObjectGroup::rotateAround(double angle, double cx, double cy) {
    translate(-cx, -cy);
    rotate(angle);
    translate(cx, cy);
}

void ObjectGroup::translate(double dx, double dy) {
    transform_ = transform_.then({1.0, 0.0, 0.0, 1.0, dx, dy});
}

// A scroll factor of 0 pins the art to the screen, ignoring both scroll and zoom. With factor 0.5,
// scale 2, scrollX 40 and x_ 100, the zoom is 1.5 and art x = 0 lands at (100 - 20) * 1.5 = 120.
Affine ObjectGroup::worldToScreen(double scrollX, double scrollY, double scale) const {
    const double zoomX = 1.0 + (scale - 1.0) * scrollFactorX_;
    const double zoomY = 1.0 + (scale - 1.0) * scrollFactorY_;
    return Affine{1.0, 0.0, 0.0, 1.0, x_ - scrollX * scrollFactorX_, y_ - scrollY * scrollFactorY_}.then(
        {zoomX, 0.0, 0.0, zoomY, 0.0, 0.0});
}

void ObjectGroup::draw(double scrollX, double scrollY, double scale) const {
    if (sheet_ == nullptr) {
        return;
    }
    const Affine camera = worldToScreen(scrollX, scrollY, scale);
    // Shattered art needs transform and camera apart, because the pieces fly in world pixels
    // between the two. Still art can use a single combined map.
    if (exploding_) {
        drawShattered(camera);
    } else {
        drawStill(transform_.then(camera));
    }
}

// place gets the quad's index in quads_, not a count of the visible ones, so that it can look up
// data kept per quad. It is not called for quads that are skipped.
template <typename Place> void ObjectGroup::queueQuads(double fade, Place place) const {
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Quad& quad = quads_[i];
        // Quad alpha 255 under tint alpha 128 with fade 0.5 gives 64. Colour channels are not
        // faded here; premultiplying carries the fade into them.
        const double alpha = quad.color.a * tint_.a / 255.0 * fade;
        const quibColor color{quad.color.r * tint_.r / 255.0, quad.color.g * tint_.g / 255.0,
                              quad.color.b * tint_.b / 255.0, alpha};
        const VertexColor vertexColor = toVertexColor(color.premultiplied());
        if (vertexColor.a == 0) {
            continue; // an invisible quad (a touch region) adds nothing to the picture
        }
        drawQuad(quad, place(i), vertexColor);
    }
}

void ObjectGroup::drawShattered(const Affine& camera) const {
    // A clock reading before the start counts as 0, so a piece never runs backwards or grows
    // brighter than its colour.
    const double seconds = std::max(0.0, (sheet_->lastUpdateMs() - explodeStartMs_) / 1000.0);
    const double fade = 1.0 - seconds / explodeDuration;
    // fade falls in a straight line from 1, reaching 0.5 after 0.65 s of the 1.3 s. Once it is
    // used up nothing is queued, though the group still counts as exploding.
    if (fade <= 0.0) {
        return;
    }
    queueQuads(fade, [&](std::size_t i) {
        const Corners world = mapCorners(quads_[i].corners, [this](Point p) { return transform_.apply(p); });
        return mapCorners(shatter(world, pieces_[i], seconds), [&](Point p) { return camera.apply(p); });
    });
}

// A mismatch only costs queueing the quads afresh, so comparing too strictly is harmless. Padding
// would hold arbitrary bytes and could make equal keys differ, hence the size check.
bool ObjectGroup::DrawKey::operator==(const DrawKey& other) const {
    // Bit for bit: a zero of the other sign would place a vertex at -0.
    static_assert(sizeof(DrawKey) == 10 * sizeof(double) + 2 * sizeof(int), "DrawKey must have no padding");
    return std::memcmp(this, &other, sizeof(DrawKey)) == 0;
}

void ObjectGroup::drawStill(const Affine& artToScreen) const {
    const int layer = sheet_->defaultLayer();
    const DrawKey key{artToScreen, tint_, sheet_->textureWidth(), sheet_->textureHeight()};
    if (drawn_.valid && drawn_.key == key) {
        sheet_->addTiles(drawn_.vertices, layer);
        return;
    }
    // Other art may already be queued on this layer. Its vertex count marks where this group's own
    // vertices begin, so that only those are copied below.
    const std::size_t before = sheet_->layerVertices(layer).size();
    const int droppedBefore = sheet_->droppedTiles();
    queueQuads(1.0, [&](std::size_t i) {
        return mapCorners(quads_[i].corners, [&](Point p) { return artToScreen.apply(p); });
    });
    // A full batch kept only part of the tiles: those are no picture to queue again.
    drawn_.valid = sheet_->droppedTiles() == droppedBefore;
    if (drawn_.valid) {
        // The span is fetched again after queueing, as only then does it include the new vertices.
        const std::span<const Vertex> queued = sheet_->layerVertices(layer).subspan(before);
        drawn_.vertices.assign(queued.begin(), queued.end());
        drawn_.key = key;
    }
}

void ObjectGroup::drawQuad(const Quad& quad, const Corners& screen, const VertexColor& color) const {
    const VertexColor colors[4] = {color, color, color, color};
    sheet_->addTexturedQuad(screen, quad.texture, sheet_->defaultLayer(), colors);
    if (quad.stroke && circle_ != nullptr) {
        drawSmoothEdges(screen, color);
    }
}

void ObjectGroup::drawSmoothEdges(const Corners& screen, const VertexColor& color) const {
    // Each edge gets a thin band outside the quad that fades from the quad's colour to nothing.
    const Point centre = centreOf(screen);
    // Corners lists bottomLeft before bottomRight. Here the two are swapped so that neighbours in
    // the ring share an edge; otherwise two of the four bands would run along the diagonals.
    const Point ring[4] = {screen.topLeft, screen.topRight, screen.bottomRight, screen.bottomLeft};
    const Corners texture = allAt(circleCentre(*circle_));
    const VertexColor clear{0, 0, 0, 0};
    // Matches the band's corner order below: the first two lie on the edge in full colour, the
    // last two lie outside and are transparent.
    const VertexColor colors[4] = {color, color, clear, clear};
    for (int i = 0; i < 4; ++i) {
        const Point a = ring[i];
        const Point b = ring[(i + 1) % 4];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Two corners may coincide, as in a triangle stored as a quad. Such an edge has no
        // direction, and dividing by its length would fail.
        if (length <= 0.0) {
            continue;
        }
        double nx = -(b.y - a.y) / length * kFeather;
        double ny = (b.x - a.x) / length * kFeather;
        const Point mid{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
        // Turns the normal away from the quad's centre, whichever way round the corners run, so
        // mirrored art works too. For the edge (0, 0) to (10, 0) with centre (5, 5) the normal
        // starts as (0, 1); the product is -5, so it flips to (0, -1).
        if ((mid.x - centre.x) * nx + (mid.y - centre.y) * ny < 0.0) {
            nx = -nx, ny = -ny;
        }
        sheet_->addTexturedQuad({a, b, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}}, texture, sheet_->defaultLayer(),
                                colors);
    }
}

void ObjectGroup::drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a,
                           double width) const {
    if (sheet_ == nullptr || circle_ == nullptr) {
        return;
    }
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Written as negated comparisons so that NaN is rejected along with zero and negative values.
    if (!(length > 0.0) || !(width > 0.0)) {
        return;
    }
    // A solid core with a feathered band on each side; together about `width` pixels wide.
    const double core = std::max(0.0, width * 0.5 - kFeather * 0.5);
    const double nx = -(y2 - y1) / length;
    const double ny = (x2 - x1) / length;
    // Both end points shifted by d pixels along the line's normal; a negative d gives the other
    // side.
    const auto along = [&](double d) {
        return std::pair<Point, Point>{Point{x1 + nx * d, y1 + ny * d}, Point{x2 + nx * d, y2 + ny * d}};
    };
    const VertexColor color = toVertexColor(quibColor(r, g, b, a).premultiplied());
    const VertexColor clear{0, 0, 0, 0};
    const Corners texture = allAt(circleCentre(*circle_));
    const int layer = sheet_->defaultLayer();
    const auto band = [&](double from, double to, VertexColor fromColor, VertexColor toColor) {
        const auto [a1, a2] = along(from);
        const auto [b1, b2] = along(to);
        const VertexColor colors[4] = {fromColor, fromColor, toColor, toColor};
        sheet_->addTexturedQuad({a1, a2, b1, b2}, texture, layer, colors);
    };
    if (core > 0.0) {
        band(-core, core, color, color);
    }
    band(core, core + kFeather, color, clear);
    band(-core, -core - kFeather, color, clear);
}

// Fixes each quad's velocity and spin once; drawing later derives positions from these and the
// elapsed time. Calling it again restarts the shatter from the current transform.
void ObjectGroup::explode() {
    exploding_ = true;
    explodeStartMs_ = sheet_ != nullptr ? sheet_->lastUpdateMs() : 0.0;
    // The centre of the bounding box, with the position left out, just as for the quad centres it
    // is compared with below.
    const Point centre{(getMinX() + getMaxX()) * 0.5, (getMinY() + getMaxY()) * 0.5};
    pieces_.clear();
    pieces_.reserve(quads_.size());
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Corners world = mapCorners(quads_[i].corners, [this](Point p) { return transform_.apply(p); });
        const Point at = centreOf(world);
        double dx = at.x - centre.x;
        double dy = at.y - centre.y;
        double distance = std::hypot(dx, dy);
        // A quad right at the centre has no outward direction, so a fixed pseudo-random one is
        // used. It is already a unit vector, hence distance 1.
        if (distance < 1e-9) {
            const double angle = hash01(i * 3 + 11) * 2.0 * kPi;
            dx = std::cos(angle), dy = std::sin(angle), distance = 1.0;
        }
        // The speed lies from 120 up to 380. The seeds i * 3, i * 3 + 1 and i * 3 + 11 leave
        // different remainders on division by 3, so speed, spin and direction never share a seed,
        // even between quads.
        const double speed = kExplodeMinSpeed + kExplodeSpeedRange * hash01(i * 3);
        // Maps [0, 1) to [-6, 6), so pieces spin both ways: 0.25 gives -3 radians per second.
        const double spin = (hash01(i * 3 + 1) * 2.0 - 1.0) * kExplodeMaxSpin;
        // Added in quad order, since drawShattered finds a quad's piece by the same index. The
        // lift is subtracted because up is negative y: a piece thrown straight right at 250 gets
        // (250, -180).
        pieces_.push_back({dx / distance * speed, dy / distance * speed - kExplodeLift, spin});
    }
}

} // namespace zm
