#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zm::atlas {

/// One loose frame before packing: premultiplied ARGB32 pixels (cairo's layout), row after row,
/// `width` pixels per row and no padding.
struct LooseImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint8_t alphaAt(int x, int y) const { return static_cast<uint8_t>(pixels[y * width + x] >> 24); }
};

/// An RGB colour in 0..1, with helpers for the lighter and darker shades the style uses.
struct Rgb {
    double r = 0, g = 0, b = 0;

    static Rgb bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    Rgb mix(const Rgb& o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
    Rgb darker(double t) const { return mix({0, 0, 0}, t); }
};

/// A cairo drawing surface of one loose frame. Coordinates are frame pixels, y down.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Copies the pixels out as a loose image named `name`.
    LooseImage finish(const std::string& name);

    void setColor(const Rgb& c, double alpha = 1.0);
    /// Fills the current path with `fill`, then strokes it with the style's dark outline of `outline` px.
    void fillOutlined(const Rgb& fill, double outline, double alpha = 1.0);
    /// Fills the current path with `fill` and clears it.
    void fill(const Rgb& fill, double alpha = 1.0);
    void strokeLine(double x0, double y0, double x1, double y1, const Rgb& c, double width);

    // Path builders (each starts a new sub-path).
    void circle(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void roundRect(double x, double y, double w, double h, double r);
    void polygon(const std::vector<std::pair<double, double>>& points);

    /// The outline colour of every shape: a warm near-black.
    static Rgb ink();

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
    int width_;
    int height_;
};

/// Scoped cairo save/restore.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

} // namespace zm::atlas
