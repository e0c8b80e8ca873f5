/*
 * Wraps a cairo image surface and its context for drawing one frame. The shape methods only add to
 * the context's current path; the fill methods then paint that path and clear it, so a shape must
 * be built before its paint call. When drawing is done, finish copies the pixels out, and the
 * result no longer depends on the canvas.
 */
#include "Image.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace zm::atlas {

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)),
      width_(width), height_(height) {
    // cairo reports a failed surface through its status, not a null pointer, so a bad size shows
    // up here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
    }
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

LooseImage Canvas::finish(const std::string& name) {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    LooseImage image{name, width_, height_, std::vector<uint32_t>(static_cast<size_t>(width_) * height_)};
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Rows are copied one by one because the surface's stride may be wider than the image, whose
    // rows have no padding.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * width_], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(width_) * 4);
    }
    return image;
}

Rgb Canvas::ink() {
    return Rgb::bytes(43, 30, 38);
}

void Canvas::setColor(const Rgb& c, double alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

// The stroke is centred on the path, so half of it covers the fill: a circle of radius 120 with
// outline 8 reaches radius 124.
void Canvas::fillOutlined(const Rgb& fill, double outline, double alpha) {
    setColor(fill, alpha);
    cairo_fill_preserve(cr_);
    setColor(ink(), alpha);
    cairo_set_line_width(cr_, outline);
    cairo_stroke(cr_);
}

void Canvas::fill(const Rgb& fill, double alpha) {
    setColor(fill, alpha);
    cairo_fill(cr_);
}

void Canvas::strokeLine(double x0, double y0, double x1, double y1, const Rgb& c, double width) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    setColor(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// Without the new sub-path, cairo would join the arc to the current point with a line.
void Canvas::circle(double cx, double cy, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

// The path keeps its transformed shape after the scale is restored, so a later stroke has an even
// width. Both radii must be nonzero, since cairo rejects a scale it cannot invert.
void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    Saved saved(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 40 x 10 box with radius 8 gets radius 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

// With no current point after the new sub-path, the first line_to acts as a move.
void Canvas::polygon(const std::vector<std::pair<double, double>>& points) {
    cairo_new_sub_path(cr_);
    for (const auto& [x, y] : points) {
        cairo_line_to(cr_, x, y);
    }
    cairo_close_path(cr_);
}

} // namespace zm::atlas
