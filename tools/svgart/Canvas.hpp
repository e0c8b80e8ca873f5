#pragma once

// A drawing surface that writes SVG in exactly the subset the game's loader reads: rect, circle, ellipse,
// four-point polygon and g; fill "#rrggbb", opacity, and a space-separated matrix on rect, circle and ellipse.
// Outlined shapes are a dark copy grown by the stroke width under the fill, since the loader knows no stroke.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zm::art {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
};

/// c as "#rrggbb"; ch is 0..255 per channel.
Color rgb(int r, int g, int b);
/// Linear blend: t = 0 gives a, t = 1 gives b.
Color mix(Color a, Color b, double t);
Color lighter(Color c, double t);
Color darker(Color c, double t);

/// The one outline colour of every picture, shared with the sprite atlases: a warm near-black.
inline constexpr Color kInk{43, 30, 38};
inline constexpr Color kWhite{255, 255, 255};

struct Pt {
    double x = 0, y = 0;
};

/// Affine map (a c e; b d f): x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Pt apply(Pt p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine then(const Affine& next) const; ///< this first, then next
    bool isPlain() const { return b == 0 && c == 0 && a == d && a > 0; }
    static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(double radians);
    static Affine rotateAbout(double radians, Pt pivot);
};

class Canvas {
public:
    /// A picture of the given size in art units; the size only sets the file's viewBox.
    Canvas(double width, double height);

    // Plain shapes in the current transform. opacity < 0 writes no opacity attribute.
    void rect(double x, double y, double w, double h, Color fill, double opacity = -1);
    void circle(double cx, double cy, double r, Color fill, double opacity = -1);
    void ellipse(double cx, double cy, double rx, double ry, Color fill, double opacity = -1);
    /// Four corners in order around the quad.
    void quad(Pt p1, Pt p2, Pt p3, Pt p4, Color fill, double opacity = -1);
    /// A thick straight stroke from a to b as a quad.
    void line(Pt a, Pt b, double width, Color fill, double opacity = -1);

    // Outlined shapes: ink grown by s under the fill.
    void orect(double x, double y, double w, double h, Color fill, double s = 3, Color ink = kInk);
    void oround(double x, double y, double w, double h, double r, Color fill, double s = 3, Color ink = kInk);
    void ocircle(double cx, double cy, double r, Color fill, double s = 3, Color ink = kInk);
    void oellipse(double cx, double cy, double rx, double ry, Color fill, double s = 3, Color ink = kInk);
    void oquad(Pt p1, Pt p2, Pt p3, Pt p4, Color fill, double s = 3, Color ink = kInk);
    void oline(Pt a, Pt b, double width, Color fill, double s = 3, Color ink = kInk);
    /// Rounded rectangle without outline.
    void round(double x, double y, double w, double h, double r, Color fill, double opacity = -1);
    /// A five-pointed star as two quads per point pair plus a centre; r is the outer radius.
    void star(double cx, double cy, double r, Color fill, Color ink = kInk);

    /// An invisible named box: a filled shape at opacity 0, so it makes a box but draws nothing.
    void region(std::string_view id, double x, double y, double w, double h);

    // Groups. An id names a box over every shape inside; decorative groups carry none.
    void beginGroup(std::string_view id = {}, double opacity = -1);
    void endGroup();

    // Transform stack: applies to every later shape until popped.
    void push(const Affine& t);
    void pop();

    std::string svg() const;

private:
    void emitShape(std::string_view element, std::string_view extra, Color fill, double opacity, std::string_view id);
    void emitLine(std::string text);
    const Affine& current() const { return stack_.back(); }

    double width_, height_;
    std::vector<Affine> stack_;
    std::vector<std::string> lines_;
    int depth_ = 1;
};

} // namespace zm::art
