/*
 * Turns drawing calls into SVG text, one element to a line, kept in call order so that later
 * shapes cover earlier ones. Outlined shapes are drawn twice, ink first and fill second.
 * Coordinates go through the top of a transform stack: a plain transform is baked into the
 * numbers, another is written as a matrix, and polygon corners are mapped one by one in either
 * case. Groups have their own depth counter, apart from transforms, and must be closed before
 * svg() joins the lines.
 */
#include "Canvas.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace zm::art {

namespace {

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string text = buffer;
    // The two decimals guarantee a point, which stops this loop before it eats zeros of the whole
    // part: "100.00" becomes "100." and then "100", while "12.50" becomes "12.5".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0", which is written as
    // plain zero.
    return text == "-0" ? "0" : text;
}

std::string hex(Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

std::string attr(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

std::string matrix(const Affine& t) {
    return "matrix(" + num(t.a) + " " + num(t.b) + " " + num(t.c) + " " + num(t.d) + " " + num(t.e) + " " + num(t.f) +
           ")";
}

Pt sub(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}

// Intersection of the lines p + t u and q + s v; p when they are parallel.
Pt intersect(Pt p, Pt u, Pt q, Pt v) {
    // Cross product of the directions, near zero when they are parallel. Example: p (0, -3), u
    // (10, 0), q (13, 0), v (0, 10) give den 100, t 1.3 and the point (13, -3).
    const double den = u.x * v.y - u.y * v.x;
    if (std::abs(den) < 1e-9) {
        return p;
    }
    const Pt w = sub(q, p);
    const double t = (w.x * v.y - w.y * v.x) / den;
    return {p.x + t * u.x, p.y + t * u.y};
}

} // namespace

Color rgb(int r, int g, int b) {
    return {channel(r), channel(g), channel(b)};
}

Color mix(Color a, Color b, double t) {
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

Color lighter(Color c, double t) {
    return mix(c, kWhite, t);
}
Color darker(Color c, double t) {
    return mix(c, Color{20, 10, 16}, t);
}

// Matrix product with n on the left. Order matters: translate(5, 0).then(scale(2, 2)) sends the
// origin to x = 10, the reverse order to x = 5.
Affine Affine::then(const Affine& n) const {
    return {n.a * a + n.c * b, n.b * a + n.d * b,       n.a * c + n.c * d,
            n.b * c + n.d * d, n.a * e + n.c * f + n.e, n.b * e + n.d * f + n.f};
}

Affine Affine::rotate(double radians) {
    const double c = std::cos(radians), s = std::sin(radians);
    // With y pointing down, a positive angle turns clockwise on screen: a quarter turn sends (1,
    // 0) to (0, 1).
    return {c, s, -s, c, 0, 0};
}

Affine Affine::rotateAbout(double radians, Pt pivot) {
    return translate(-pivot.x, -pivot.y).then(rotate(radians)).then(translate(pivot.x, pivot.y));
}

Canvas::Canvas(double width, double height) : width_(width), height_(height), stack_{Affine{}} {}

void Canvas::emitLine(std::string text) {
    lines_.push_back(std::string(static_cast<size_t>(depth_) * 2, ' ') + text);
}

void Canvas::emitShape(std::string_view element, std::string_view extra, Color fill, double opacity,
                       std::string_view id) {
    std::string text = "<" + std::string(element);
    if (!id.empty()) {
        text += attr("id", id);
    }
    text += extra;
    text += attr("fill", hex(fill));
    if (opacity >= 0) {
        text += attr("opacity", num(opacity));
    }
    text += "/>";
    emitLine(text);
}

void Canvas::rect(double x, double y, double w, double h, Color fill, double opacity) {
    // Empty sizes draw nothing; round() relies on this when its strips shrink to zero.
    if (w <= 0 || h <= 0) {
        return;
    }
    const Affine& t = current();
    std::string extra;
    // A plain transform has equal positive scales and no turn, so t.a can scale both sides. With
    // scale 2 and e = 10, x = 5 and w = 4 become 20 and 8.
    if (t.isPlain()) {
        extra = attr("x", num(t.a * x + t.e)) + attr("y", num(t.d * y + t.f)) + attr("width", num(t.a * w)) +
                attr("height", num(t.a * h));
    } else {
        extra = attr("x", num(x)) + attr("y", num(y)) + attr("width", num(w)) + attr("height", num(h)) +
                attr("transform", matrix(t));
    }
    emitShape("rect", extra, fill, opacity, {});
}

void Canvas::circle(double cx, double cy, double r, Color fill, double opacity) {
    if (r <= 0) {
        return;
    }
    const Affine& t = current();
    std::string extra;
    if (t.isPlain()) {
        const Pt c = t.apply({cx, cy});
        extra = attr("cx", num(c.x)) + attr("cy", num(c.y)) + attr("r", num(t.a * r));
    } else {
        extra = attr("cx", num(cx)) + attr("cy", num(cy)) + attr("r", num(r)) + attr("transform", matrix(t));
    }
    emitShape("circle", extra, fill, opacity, {});
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Color fill, double opacity) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    const Affine& t = current();
    std::string extra;
    if (t.isPlain()) {
        const Pt c = t.apply({cx, cy});
        extra = attr("cx", num(c.x)) + attr("cy", num(c.y)) + attr("rx", num(t.a * rx)) + attr("ry", num(t.a * ry));
    } else {
        extra = attr("cx", num(cx)) + attr("cy", num(cy)) + attr("rx", num(rx)) + attr("ry", num(ry)) +
                attr("transform", matrix(t));
    }
    emitShape("ellipse", extra, fill, opacity, {});
}

void Canvas::quad(Pt p1, Pt p2, Pt p3, Pt p4, Color fill, double opacity) {
    std::string points;
    for (Pt p : {p1, p2, p3, p4}) {
        const Pt q = current().apply(p);
        points += (points.empty() ? "" : " ") + num(q.x) + "," + num(q.y);
    }
    std::string text = "<polygon" + attr("points", points) + attr("fill", hex(fill));
    if (opacity >= 0) {
        text += attr("opacity", num(opacity));
    }
    emitLine(text + "/>");
}

void Canvas::line(Pt a, Pt b, double width, Color fill, double opacity) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) {
        return;
    }
    // Half the width along the normal: from (0, 0) to (10, 0) at width 4 this is (0, 2), so the
    // corners lie at y = 2 and y = -2. The length test above keeps the divisor from being zero.
    const Pt n{-(b.y - a.y) / len * width / 2, (b.x - a.x) / len * width / 2};
    quad({a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}, fill, opacity);
}

void Canvas::orect(double x, double y, double w, double h, Color fill, double s, Color ink) {
    rect(x - s, y - s, w + 2 * s, h + 2 * s, ink);
    rect(x, y, w, h, fill);
}

void Canvas::round(double x, double y, double w, double h, double r, Color fill, double opacity) {
    // The radius cannot exceed half the shorter side: 40 by 10 with r = 8 uses r = 5, and the side
    // strips then have height 0 and vanish.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    if (r <= 0) {
        rect(x, y, w, h, fill, opacity);
        return;
    }
    rect(x + r, y, w - 2 * r, h, fill, opacity);
    rect(x, y + r, r, h - 2 * r, fill, opacity);
    rect(x + w - r, y + r, r, h - 2 * r, fill, opacity);
    for (Pt c : {Pt{x + r, y + r}, Pt{x + w - r, y + r}, Pt{x + r, y + h - r}, Pt{x + w - r, y + h - r}}) {
        circle(c.x, c.y, r, fill, opacity);
    }
}

void Canvas::oround(double x, double y, double w, double h, double r, Color fill, double s, Color ink) {
    // Adding s to the radius as well keeps the corner arcs concentric, so the border stays s wide
    // around them.
    round(x - s, y - s, w + 2 * s, h + 2 * s, r + s, ink);
    round(x, y, w, h, r, fill);
}

void Canvas::ocircle(double cx, double cy, double r, Color fill, double s, Color ink) {
    circle(cx, cy, r + s, ink);
    circle(cx, cy, r, fill);
}

void Canvas::oellipse(double cx, double cy, double rx, double ry, Color fill, double s, Color ink) {
    ellipse(cx, cy, rx + s, ry + s, ink);
    ellipse(cx, cy, rx, ry, fill);
}

void Canvas::oquad(Pt p1, Pt p2, Pt p3, Pt p4, Color fill, double s, Color ink) {
    const Pt p[4] = {p1, p2, p3, p4};
    double area = 0;
    for (int i = 0; i < 4; ++i) {
        // Sums to twice the signed area; its sign gives the winding, so corners may run either way
        // round and the normals below still point outward.
        area += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    }
    const double side = area >= 0 ? 1 : -1;
    // Each edge moved outward by s; neighbouring edges meet at the grown corner.
    Pt origin[4], dir[4];
    for (int i = 0; i < 4; ++i) {
        const Pt d = sub(p[(i + 1) % 4], p[i]);
        // The floor keeps a repeated corner, which gives a zero-length edge, from dividing by
        // zero.
        const double len = std::max(1e-9, std::hypot(d.x, d.y));
        const Pt n{d.y / len * side * s, -d.x / len * side * s};
        origin[i] = {p[i].x + n.x, p[i].y + n.y};
        dir[i] = d;
    }
    Pt grown[4];
    for (int i = 0; i < 4; ++i) {
        const int prev = (i + 3) % 4;
        // A grown corner lies where the shifted edge before it meets the shifted edge after it: a
        // square's corner at (0, 0) with s = 3 moves to (-3, -3).
        grown[i] = intersect(origin[prev], dir[prev], origin[i], dir[i]);
        // Sharp corners would spike far out; clamp the miter.
        const Pt off = sub(grown[i], p[i]);
        const double len = std::hypot(off.x, off.y);
        if (len > 3 * s) {
            grown[i] = {p[i].x + off.x / len * 3 * s, p[i].y + off.y / len * 3 * s};
        }
    }
    quad(grown[0], grown[1], grown[2], grown[3], ink);
    quad(p1, p2, p3, p4, fill);
}

void Canvas::oline(Pt a, Pt b, double width, Color fill, double s, Color ink) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len <= 0) {
        return;
    }
    // line() has flat ends, so the ink is also lengthened by s at either end: a 10 by 4 stroke
    // with s = 3 gets 16 by 10 of ink.
    const Pt u{(b.x - a.x) / len * s, (b.y - a.y) / len * s};
    line({a.x - u.x, a.y - u.y}, {b.x + u.x, b.y + u.y}, width + 2 * s, ink);
    line(a, b, width, fill);
}

void Canvas::star(double cx, double cy, double r, Color fill, Color ink) {
    const auto drawStar = [&](double outer, Color color) {
        const double inner = outer * 0.5;
        for (int i = 0; i < 5; ++i) {
            // Starts at the top, since y points down, and goes clockwise. A kite's side corners
            // lie 36 degrees off its tip, where the neighbouring kites meet it.
            const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
            const double step = std::numbers::pi / 5;
            const Pt tip{cx + outer * std::cos(a), cy + outer * std::sin(a)};
            const Pt left{cx + inner * std::cos(a - step), cy + inner * std::sin(a - step)};
            const Pt right{cx + inner * std::cos(a + step), cy + inner * std::sin(a + step)};
            quad(tip, right, {cx, cy}, left, color);
        }
    };
    drawStar(r + std::min(2.5, r * 0.3), ink);
    drawStar(r, fill);
}

void Canvas::region(std::string_view id, double x, double y, double w, double h) {
    // One scale k and an offset are all that gets written, so a rotated or unevenly scaled
    // transform has no form here.
    assert(current().isPlain());
    const Pt p = current().apply({x, y});
    const double k = current().a;
    emitShape("rect",
              attr("x", num(p.x)) + attr("y", num(p.y)) + attr("width", num(w * k)) + attr("height", num(h * k)),
              kWhite, 0, id);
}

void Canvas::beginGroup(std::string_view id, double opacity) {
    std::string text = "<g";
    if (!id.empty()) {
        text += attr("id", id);
    }
    if (opacity >= 0) {
        text += attr("opacity", num(opacity));
    }
    emitLine(text + ">");
    ++depth_;
}

void Canvas::endGroup() {
    assert(depth_ > 1);
    --depth_;
    emitLine("</g>");
}

void Canvas::push(const Affine& t) {
    // The new transform acts first and the outer ones after it, so its coordinates are local to
    // what was already pushed.
    stack_.push_back(t.then(current()));
}

void Canvas::pop() {
    // The bottom identity must stay, since current() reads the last entry without a check.
    assert(stack_.size() > 1);
    stack_.pop_back();
}

std::string Canvas::svg() const {
    // Open groups would leave tags unclosed. Nothing is consumed, so the text can be built again
    // after more drawing.
    assert(depth_ == 1);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"" + attr("width", num(width_)) + attr("height", num(height_)) +
           attr("viewBox", "0 0 " + num(width_) + " " + num(height_)) + ">\n";
    for (const std::string& line : lines_) {
        out += line + "\n";
    }
    return out + "</svg>\n";
}

} // namespace zm::art
