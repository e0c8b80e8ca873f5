// Renders SVG art files into one contact-sheet PNG with cairo, reading the same subset the game reads
// (rect, circle, ellipse, four-point polygon, g; fill, opacity, matrix). For looking at the art only.
//   zm_svgart_sheet <out.png> <columns> <cell px> <file.svg>...

#include <cairo.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every kind ends up as four corners stored as x, y pairs. An ellipse is kept as the box around
// it, so one matrix step in read serves rectangles and ellipses alike, and draw rebuilds the curve
// from the corners.
struct Shape {
    std::string kind; // "rect", "ellipse", "quad"
    double pts[8] = {};
    double r = 0, g = 0, b = 0, a = 1;
};

// Takes only a hash and six digits and scales each byte to 0..1 for cairo: #FF8000 gives 1, 0.502,
// 0. On false the outputs are untouched and read drops the shape.
bool parseFill(const char* text, double& r, double& g, double& b) {
    if (text[0] != '#' || std::strlen(text) != 7) {
        return false;
    }
    const unsigned long v = std::strtoul(text + 1, nullptr, 16);
    r = ((v >> 16) & 255) / 255.0;
    g = ((v >> 8) & 255) / 255.0;
    b = (v & 255) / 255.0;
    return true;
}

// Appends shapes in document order, which is also the paint order, so later ones cover earlier
// ones. A negative groupOpacity means the enclosing group sets none; otherwise it replaces the
// shape's own opacity, so 0.5 on the group and 0.4 on the child draws at 0.5.
void read(const pugi::xml_node& node, double groupOpacity, std::vector<Shape>& out) {
    for (const pugi::xml_node& child : node.children()) {
        const std::string name = child.name();
        if (name == "g") {
            read(child, child.attribute("opacity") ? child.attribute("opacity").as_double() : -1, out);
            continue;
        }
        Shape s;
        // A missing fill counts as black, while "none" or a colour name skips the element.
        if (!parseFill(child.attribute("fill").as_string("#000000"), s.r, s.g, s.b)) {
            continue;
        }
        s.a = child.attribute("opacity") ? child.attribute("opacity").as_double() : 1;
        if (groupOpacity >= 0) {
            s.a = groupOpacity;
        }
        double x = 0, y = 0, w = 0, h = 0;
        if (name == "rect") {
            s.kind = "rect";
            x = child.attribute("x").as_double(), y = child.attribute("y").as_double();
            w = child.attribute("width").as_double(), h = child.attribute("height").as_double();
        } else if (name == "circle" || name == "ellipse") {
            s.kind = "ellipse";
            const double rx = name == "circle" ? child.attribute("r").as_double() : child.attribute("rx").as_double();
            const double ry = name == "circle" ? rx : child.attribute("ry").as_double();
            x = child.attribute("cx").as_double() - rx, y = child.attribute("cy").as_double() - ry;
            w = 2 * rx, h = 2 * ry;
        } else if (name == "polygon") {
            s.kind = "quad";
            std::istringstream in(child.attribute("points").as_string());
            std::string pair;
            int n = 0;
            // Counting goes on to a fifth pair so that a longer polygon fails the test for exactly
            // four, while the inner check keeps writes inside pts.
            while (in >> pair && n < 5) {
                const auto comma = pair.find(',');
                if (n < 4 && comma != std::string::npos) {
                    s.pts[2 * n] = std::atof(pair.substr(0, comma).c_str());
                    s.pts[2 * n + 1] = std::atof(pair.substr(comma + 1).c_str());
                }
                ++n;
            }
            if (n == 4) {
                out.push_back(s);
            }
            continue;
        } else {
            continue;
        }
        // Corners in order around: top-left, top-right, bottom-right, bottom-left.
        double corners[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
        const std::string t = child.attribute("transform").as_string();
        if (t.rfind("matrix(", 0) == 0) {
            double m[6];
            // The numbers must be parted by white space; unless all six are read, the corners stay
            // as they are.
            if (std::sscanf(t.c_str(), "matrix(%lf %lf %lf %lf %lf %lf)", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5]) ==
                6) {
                for (int i = 0; i < 4; ++i) {
                    // Both coordinates are copied first because the new x overwrites the old one
                    // before y is worked out. With matrix(0 1 -1 0 10 0), the point 2, 3 becomes
                    // 7, 2.
                    const double px = corners[2 * i], py = corners[2 * i + 1];
                    corners[2 * i] = m[0] * px + m[2] * py + m[4];
                    corners[2 * i + 1] = m[1] * px + m[3] * py + m[5];
                }
            }
        }
        std::copy(corners, corners + 8, s.pts);
        out.push_back(s);
    }
}

void draw(cairo_t* cr, const Shape& s) {
    cairo_set_source_rgba(cr, s.r, s.g, s.b, s.a);
    if (s.kind == "ellipse") {
        // The unit circle mapped onto the quad's parallelogram.
        const double ox = s.pts[0], oy = s.pts[1];
        cairo_matrix_t m;
        // The axes are half the top edge and half the left edge, and the centre is the midpoint of
        // the top-right to bottom-left diagonal. A box from 6, 0 to 14, 4 gives half edges 4 and 2
        // around 10, 2.
        cairo_matrix_init(&m, (s.pts[2] - ox) / 2, (s.pts[3] - oy) / 2, (s.pts[6] - ox) / 2, (s.pts[7] - oy) / 2,
                          (s.pts[2] + s.pts[6]) / 2, (s.pts[3] + s.pts[7]) / 2);
        cairo_save(cr);
        cairo_transform(cr, &m);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restoring drops the matrix but keeps the path, which cairo has already transformed.
        cairo_restore(cr);
    } else {
        cairo_move_to(cr, s.pts[0], s.pts[1]);
        for (int i = 1; i < 4; ++i) {
            cairo_line_to(cr, s.pts[2 * i], s.pts[2 * i + 1]);
        }
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: zm_svgart_sheet <out.png> <columns> <cell px> <file.svg>...\n");
        return 2;
    }
    const int columns = std::max(1, std::atoi(argv[2]));
    // The minimum keeps cell - 8, the room for the art, above zero.
    const int cell = std::max(16, std::atoi(argv[3]));
    const int count = argc - 4;
    // Rounds up, so 7 files in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int label = 14;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cell, rows * (cell + label));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.55, 0.58, 0.62);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const double cx = (i % columns) * cell, cy = (i / columns) * (cell + label);
        cairo_set_source_rgb(cr, 0.62, 0.65, 0.7);
        cairo_rectangle(cr, cx + 2, cy + 2, cell - 4, cell - 4);
        cairo_fill(cr);
        pugi::xml_document doc;
        if (!doc.load_file(argv[4 + i])) {
            std::fprintf(stderr, "cannot read %s\n", argv[4 + i]);
            continue;
        }
        std::vector<Shape> shapes;
        read(doc.child("svg"), -1, shapes);
        // The bounds start inside out, so the first corner sets all four.
        double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const Shape& s : shapes) {
            for (int k = 0; k < 4; ++k) {
                minX = std::min(minX, s.pts[2 * k]), maxX = std::max(maxX, s.pts[2 * k]);
                minY = std::min(minY, s.pts[2 * k + 1]), maxY = std::max(maxY, s.pts[2 * k + 1]);
            }
        }
        if (shapes.empty()) {
            continue;
        }
        // The longer side decides the scale: in a 128 pixel cell, art of 60 by 30 gets k = 2 and
        // is moved down 30 to centre it.
        const double k = (cell - 8) / std::max(maxX - minX, maxY - minY);
        cairo_save(cr);
        cairo_translate(cr, cx + 4 + ((cell - 8) - (maxX - minX) * k) / 2,
                        cy + 4 + ((cell - 8) - (maxY - minY) * k) / 2);
        cairo_scale(cr, k, k);
        // Cairo applies the latest transform first, so the art moves to the origin, is scaled,
        // then placed in its cell.
        cairo_translate(cr, -minX, -minY);
        for (const Shape& s : shapes) {
            draw(cr, s);
        }
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_font_size(cr, 10);
        cairo_move_to(cr, cx + 3, cy + cell + 10);
        cairo_show_text(cr, std::filesystem::path(argv[4 + i]).stem().c_str());
    }
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}
