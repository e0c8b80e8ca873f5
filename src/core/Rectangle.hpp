#pragma once

#include "core/Line2d.hpp"
#include "core/SceneNode.hpp"
#include "core/Tint.hpp"
#include "core/Vec2.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zm {

/// Side of a box, as whatSideDoesLineTouch names them.
enum class BoxSide { None = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };

/// Outcome of Rectangle::sweepTest: whether two moving boxes meet during one step, and the fractions of
/// the step at which they start and stop overlapping (both 0 when they overlap already).
struct SweepResult {
    bool hit = false;
    double enter = 0.0;
    double exit = 0.0;
};

/// The axis-aligned box every scene object and camera stands on. pos is the top-left corner; sizes and
/// positions are window pixels.
class Rectangle : public SceneNode {
public:
    Vec2 pos;
    double w = 0.0;
    double h = 0.0;
    /// Corner cache, written only by setPosition with the size at that moment; code that moves pos directly
    /// leaves it stale.
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    /// The last colour given to setColor.
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    /// Never null; objects handed the same tint share it.
    std::shared_ptr<Tint> tint = std::make_shared<Tint>();
    /// Sprite-sheet layer, 0 to 2.
    int layer = 0;

    Rectangle(double x, double y, double w, double h);

    /// Places the top-left corner and refreshes the corner cache.
    virtual void setPosition(double x, double y);
    /// Stores red, green, blue and sets the tint; channels 0 to 255.
    virtual void setColor(double r, double g, double b, double a = 255.0);
    /// Queues "white.png" of the "tiles" sheet stretched over the box, with pos taken as a screen position
    /// (no camera) and the tint unchanged. Needs a runtime with that sheet.
    void draw() override;

    /// Half-open: left and top edges inside, right and bottom edges outside.
    bool doesPointTouch(const Vec2& v) const;
    /// Strict overlap: boxes sharing only an edge or a corner do not touch.
    bool doesRectangleTouch(const Rectangle& r) const;
    /// As doesRectangleTouch, for the box with top-left corner (x, y) and size bw x bh; makes no object.
    bool doesBoxTouch(double x, double y, double bw, double bh) const {
        return x + bw > pos.x && x < pos.x + w && y + bh > pos.y && y < pos.y + h;
    }
    /// Slab test of the ray o + t*d (d need not be unit length). Gives the entry t0 when the ray hits;
    /// t0 is negative when o is inside the box.
    std::optional<double> raycast(const Vec2& o, const Vec2& d) const;
    /// Which side of the cached corners a path crosses: moving down the top, moving up the bottom, then
    /// moving right the left side, moving left the right side.
    BoxSide whatSideDoesLineTouch(const Line2d& line, const Vec2& velocity) const;
    /// Whether this box moving by m1 and r2 moving by m2 during one step meet, with the entry and exit
    /// fractions of the step (0 to 1).
    SweepResult sweepTest(const Rectangle& r2, const Vec2& m1, const Vec2& m2) const;
    /// The point of the box nearest to p: a point outside is clamped into the box, a point inside moves
    /// to the nearest edge (left, right, top, bottom on ties).
    Vec2 nearestPointToPoint(const Vec2& p) const;

    /// Queues the box over a drop shadow offset by `offset` pixels down and right (black at 40%).
    void drawDrop(double offset);
    /// The same with the shadow above the box, for panels hanging from the top of the screen.
    void drawTopDrop(double offset);
    /// Appends the box's four edges, clockwise from the top, to a line list of the caller's.
    void drawOutline(std::vector<Line2d>& lines) const;

private:
    void drawShadowed(double dx, double dy);
};

} // namespace zm
