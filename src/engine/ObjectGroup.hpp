#pragma once

#include "engine/DrawTypes.hpp"
#include "engine/quibColor.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zm {

class quibSprite;
class quibSpriteSheet;

/// A named box of an art: the bounds of the shapes that carry the name.
struct IdBox {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    bool operator==(const IdBox&) const = default;
};

/// A 2D affine map: (x, y) -> (a·x + c·y + e, b·x + d·y + f).
struct Affine {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// This map followed by next.
    Affine then(const Affine& next) const;
    bool operator==(const Affine&) const = default;
};

/// How one quad of a shattered group moves: pixels per second and radians per second.
struct ObjectGroupPiece {
    double vx = 0.0, vy = 0.0, spin = 0.0;
};

/// A group of coloured, textured quads (vector art: the SVG loader fills one) drawn through a sheet on its
/// default layer.
///
/// Coordinates. Each quad is kept as added, in the art's own units. The group's transform maps them; every
/// transform call applies after the transform so far (scale then rotate scales the art, then rotates the
/// scaled art about the origin). The position is added after the transform. Drawing maps the world point p to
/// the screen as (p - scroll * scrollFactor) * z, z = 1 + (scale - 1) * scrollFactor per axis.
///
/// Colours. Each quad keeps its colour; the group's tint (setColor, straight alpha, default opaque white)
/// multiplies it channel by channel, and the group premultiplies the result for the sheet.
class ObjectGroup {
public:
    ObjectGroup() = default;
    explicit ObjectGroup(std::shared_ptr<quibSpriteSheet> sheet) : sheet_(std::move(sheet)) {}

    void setSheet(std::shared_ptr<quibSpriteSheet> sheet) {
        sheet_ = std::move(sheet);
        drawn_.clear();
    }
    const std::shared_ptr<quibSpriteSheet>& sheet() const { return sheet_; }
    /// The edge circle ("circleBlur.png" of the tiles atlas). Smoothed edges and lines are textured with its
    /// opaque centre and fade out over one pixel. Without it, stroke quads draw without smoothing and drawLine
    /// draws nothing.
    void setCircle(std::shared_ptr<const quibSprite> circle) {
        circle_ = std::move(circle);
        drawn_.clear();
    }

    /// Adds a quad showing the sprite's texture rectangle over the corners (order of Corners), in the colour
    /// (straight alpha). stroke: give the quad soft edges, a band one pixel wide outside each edge.
    void addCorners(const quibSprite& sprite, const Corners& corners, const quibColor& color, bool stroke = false);
    std::size_t quadCount() const { return quads_.size(); }

    /// Named boxes, in the same units as the quads; filled by whoever builds the art.
    std::map<std::string, IdBox> id;

    /// Bounds of the transformed quads, position not included; 0 for an empty group.
    double getMinX() const;
    double getMaxX() const;
    double getMinY() const;
    double getMaxY() const;

    void scale(double sx, double sy);
    /// Rotation by angle radians about the origin, clockwise on screen.
    void rotate(double angle);
    void rotateAround(double angle, double cx, double cy);
    void translate(double dx, double dy);
    /// The current transform becomes the one resetTransform returns to (identity until then).
    void storeTransform() { stored_ = transform_; }
    void resetTransform() { transform_ = stored_; }
    const Affine& transform() const { return transform_; }

    void setPosition(double x, double y) { x_ = x, y_ = y; }
    double getX() const { return x_; }
    double getY() const { return y_; }
    /// The tint, straight alpha, channels 0 to 255; a missing a means 255.
    void setColor(double r, double g, double b, double a = 255.0) { tint_.set(r, g, b, a); }
    const quibColor& color() const { return tint_; }
    void setScrollFactor(double x, double y) { scrollFactorX_ = x, scrollFactorY_ = y; }

    /// Queues every quad through the camera (scroll in pixels, zoom scale). Nothing without a sheet. Art that
    /// stands still, in the same tint and under the same camera, queues again the tiles it queued before.
    void draw(double scrollX, double scrollY, double scale) const;
    /// Queues a band about width pixels wide between two screen points, with soft long edges, in the colour
    /// (straight alpha). Independent of the quads, the transform, the position and the scroll.
    void drawLine(double x1, double y1, double x2, double y2, double r, double g, double b, double a,
                  double width) const;

    /// Shatters the art: from the sheet's current frame time on, every quad flies away from the art's centre,
    /// spins and fades out over explodeDuration seconds, after which the group draws nothing. The pieces
    /// follow the sheet's update clock, so a fixed frame step replays the same shatter.
    void explode();
    bool isExploding() const { return exploding_; }
    static constexpr double explodeDuration = 1.3;

private:
    struct Quad {
        Corners corners; ///< as added
        Corners texture; ///< texture pixels per corner
        quibColor color;
        bool stroke = false;
    };
    void drawQuad(const Quad& quad, const Corners& screen, const VertexColor& color) const;
    void drawSmoothEdges(const Corners& screen, const VertexColor& color) const;
    /// Maps transformed art (position not yet added) to the screen for the camera.
    Affine worldToScreen(double scrollX, double scrollY, double scale) const;
    template <typename Pick> double bound(Pick pick, bool wantMax) const;
    /// Queues every visible quad in the tint faded by fade, at the screen corners place(index) gives.
    template <typename Place> void queueQuads(double fade, Place place) const;
    void drawShattered(const Affine& camera) const;
    /// Queues the quads placed by artToScreen, or the tiles of the last still draw when nothing changed.
    void drawStill(const Affine& artToScreen) const;

    /// What decides the tiles of a still draw.
    struct DrawKey {
        Affine artToScreen;
        quibColor tint;
        int textureWidth = 0;
        int textureHeight = 0;
        bool operator==(const DrawKey& other) const;
    };
    /// The tiles of the last still draw and what they came from; empty when the next draw must queue afresh.
    struct DrawnTiles {
        DrawKey key;
        std::vector<Vertex> vertices;
        bool valid = false;
        void clear() { valid = false; }
    };

    std::shared_ptr<quibSpriteSheet> sheet_;
    std::shared_ptr<const quibSprite> circle_;
    std::vector<Quad> quads_;
    Affine transform_;
    Affine stored_;
    quibColor tint_;
    double x_ = 0.0, y_ = 0.0;
    double scrollFactorX_ = 1.0, scrollFactorY_ = 1.0;
    bool exploding_ = false;
    double explodeStartMs_ = 0.0;
    std::vector<ObjectGroupPiece> pieces_;
    mutable DrawnTiles drawn_;
};

} // namespace zm
