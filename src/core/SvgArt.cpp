#include "core/SvgArt.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zm {

namespace {

struct GroupContext {
    std::optional<double> opacity;
    std::optional<std::string> id;
};

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
};

std::string_view trim(std::string_view text) {
    const char* space = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

/// A finite decimal number, surrounding white space allowed.
std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

/// Splits on single spaces into exactly N parts; false for any other count.
template <std::size_t N> bool splitSpaces(std::string_view text, std::array<std::string_view, N>& parts) {
    std::size_t count = 0;
    while (true) {
        const std::size_t space = text.find(' ');
        if (count == N) {
            return false;
        }
        parts[count++] = text.substr(0, space);
        if (space == std::string_view::npos) {
            return count == N;
        }
        text.remove_prefix(space + 1);
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// "#rrggbb"; an absent fill is black. Anything else is no colour and the shape is skipped.
std::optional<Colour> parseFill(const char* fill) {
    if (fill == nullptr) {
        return Colour{};
    }
    const std::string_view text = fill;
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i] = high * 16 + low;
    }
    return Colour{channels[0], channels[1], channels[2]};
}

/// An opacity from 0 to 1; absent or unreadable gives none.
std::optional<double> parseOpacity(const char* opacity) {
    if (opacity == nullptr) {
        return std::nullopt;
    }
    const std::optional<double> value = parseNumber(opacity);
    if (!value || *value < 0.0 || *value > 1.0) {
        return std::nullopt;
    }
    return value;
}

/// A geometry attribute: 0 when absent, none when present but unreadable.
std::optional<double> parseLength(const char* text) {
    return text == nullptr ? std::optional<double>(0.0) : parseNumber(text);
}

/// Element and attribute names are compared often; most differ in their first character.
bool named(const char* name, const char* expected) {
    return name[0] == expected[0] && std::strcmp(name, expected) == 0;
}

/// Names of the four geometry values of each shape: rect x, y, width, height; circle cx, cy and r (its one
/// radius, read for both axes); ellipse cx, cy, rx, ry. Groups and polygons have none.
using GeometryNames = std::array<const char*, 4>;
constexpr GeometryNames kNoGeometry = {};
constexpr GeometryNames kRectGeometry = {"x", "y", "width", "height"};
constexpr GeometryNames kCircleGeometry = {"cx", "cy", "r", nullptr};
constexpr GeometryNames kEllipseGeometry = {"cx", "cy", "rx", "ry"};

/// The attributes the reader knows, gathered in one walk over an element's attributes; null when absent.
/// The first of repeated attributes wins.
struct Attributes {
    const char* id = nullptr;
    const char* fill = nullptr;
    const char* opacity = nullptr;
    const char* transform = nullptr;
    const char* points = nullptr;
    const char* geometry[4] = {};

    Attributes(const pugi::xml_node& node, const GeometryNames& geometryNames) {
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            if (const char** slot = slotFor(attribute.name(), geometryNames); slot != nullptr && *slot == nullptr) {
                *slot = attribute.value();
            }
        }
    }

private:
    const char** slotFor(const char* name, const GeometryNames& geometryNames) {
        for (std::size_t i = 0; i < geometryNames.size(); ++i) {
            if (geometryNames[i] != nullptr && named(name, geometryNames[i])) {
                return &geometry[i];
            }
        }
        const std::pair<const char*, const char**> others[] = {
            {"fill", &fill}, {"opacity", &opacity}, {"id", &id}, {"transform", &transform}, {"points", &points}};
        for (const auto& [known, slot] : others) {
            if (named(name, known)) {
                return slot;
            }
        }
        return nullptr;
    }
};

/// Applies "matrix(a b c d e f)" to the corners; any other form, or numbers that do not read, leave them.
void applyMatrix(std::string_view text, Corners& corners) {
    if (!text.starts_with("matrix")) {
        return;
    }
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || open + 1 >= text.size()) {
        return;
    }
    std::array<std::string_view, 6> parts;
    if (!splitSpaces(text.substr(open + 1, text.size() - open - 2), parts)) {
        return;
    }
    double m[6];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<double> value = parseNumber(parts[i]);
        if (!value) {
            return;
        }
        m[i] = *value;
    }
    const Affine matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
    for (Point* p : {&corners.topLeft, &corners.topRight, &corners.bottomLeft, &corners.bottomRight}) {
        *p = matrix.apply(*p);
    }
}

/// Art is a few thousand units across; anything far beyond is a broken number, and would overflow the
/// engine's single-precision vertices once scaled and zoomed.
constexpr double kMaxCoordinate = 1e6;

bool withinArtRange(const Corners& corners) {
    for (const Point& p : {corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight}) {
        if (!(std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate)) {
            return false;
        }
    }
    return true;
}

class Reader {
public:
    Reader(SvgArt& art, const SvgReadOptions& options) : art_(art), options_(options) {}

    void readChildren(const pugi::xml_node& parent) {
        // An explicit stack: a dropped file may nest groups deeper than the call stack would allow.
        struct Level {
            pugi::xml_node next;
            GroupContext context;
        };
        std::vector<Level> stack;
        stack.push_back({parent.first_child(), {}});
        while (!stack.empty()) {
            pugi::xml_node node = stack.back().next;
            if (!node) {
                stack.pop_back();
                continue;
            }
            stack.back().next = node.next_sibling();
            const GroupContext& context = stack.back().context;
            const char* name = node.name();
            if (named(name, "g")) {
                GroupContext inner = groupContext(Attributes(node, kNoGeometry), context);
                stack.push_back({node.first_child(), std::move(inner)});
            } else if (named(name, "rect")) {
                readBoxShape(Attributes(node, kRectGeometry), SvgSprite::white, false, context);
            } else if (named(name, "circle")) {
                Attributes circle(node, kCircleGeometry);
                circle.geometry[3] = circle.geometry[2];
                readBoxShape(circle, SvgSprite::circle, true, context);
            } else if (named(name, "ellipse")) {
                readBoxShape(Attributes(node, kEllipseGeometry), SvgSprite::circle, true, context);
            } else if (named(name, "polygon")) {
                readPolygon(Attributes(node, kNoGeometry), context);
            }
        }
    }

private:
    static GroupContext groupContext(const Attributes& group, const GroupContext& outer) {
        GroupContext inner;
        inner.opacity = parseOpacity(group.opacity);
        inner.id = group.id != nullptr ? std::optional<std::string>(group.id) : outer.id;
        // Art names its repeated groups "<name>_<digit>_"; they all share the box of <name>. An id too
        // short for that form keeps the outer group's id.
        if (inner.id && inner.id->ends_with('_')) {
            if (inner.id->size() >= 3) {
                inner.id->resize(inner.id->size() - 3);
            } else {
                inner.id = outer.id;
            }
        }
        return inner;
    }

    static double alphaOf(const Attributes& shape, const GroupContext& context) {
        if (context.opacity) {
            return 255.0 * *context.opacity;
        }
        if (const std::optional<double> own = parseOpacity(shape.opacity)) {
            return 255.0 * *own;
        }
        return 255.0;
    }

    /// A rect (x, y, width, height) or, centred, a circle or an ellipse (cx, cy, rx, ry).
    void readBoxShape(const Attributes& shape, SvgSprite sprite, bool centred, const GroupContext& context) {
        const std::optional<Colour> colour = parseFill(shape.fill);
        if (!colour) {
            return;
        }
        const char* const* g = shape.geometry;
        const std::optional<double> a = parseLength(g[0]), b = parseLength(g[1]);
        const std::optional<double> c = parseLength(g[2]), d = parseLength(g[3]);
        if (!a || !b || !c || !d) {
            return;
        }
        double x = *a, y = *b, w = *c, h = *d;
        if (centred) {
            x = *a - *c, y = *b - *d, w = 2.0 * *c, h = 2.0 * *d;
        }
        Corners corners{{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
        if (shape.transform != nullptr) {
            applyMatrix(shape.transform, corners);
        }
        const std::optional<std::string_view> boxId =
            shape.id != nullptr ? std::optional<std::string_view>(shape.id) : optionalView(context.id);
        addQuad(sprite, corners, *colour, alphaOf(shape, context), boxId);
    }

    void readPolygon(const Attributes& shape, const GroupContext& context) {
        std::array<std::string_view, 4> points;
        if (!splitSpaces(trim(shape.points != nullptr ? shape.points : ""), points)) {
            return;
        }
        Point parsed[4];
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t comma = points[i].find(',');
            if (comma == std::string_view::npos) {
                return;
            }
            const std::optional<double> x = parseNumber(points[i].substr(0, comma));
            const std::optional<double> y = parseNumber(points[i].substr(comma + 1));
            if (!x || !y) {
                return;
            }
            parsed[i] = {*x, *y};
        }
        const std::optional<Colour> colour = parseFill(shape.fill);
        if (!colour) {
            return;
        }
        // The points run around the quad; the corner order wants the last two swapped.
        const Corners corners{parsed[0], parsed[1], parsed[3], parsed[2]};
        addQuad(SvgSprite::white, corners, *colour, alphaOf(shape, context), optionalView(context.id));
    }

    static std::optional<std::string_view> optionalView(const std::optional<std::string>& id) {
        return id ? std::optional<std::string_view>(*id) : std::nullopt;
    }

    void addQuad(SvgSprite sprite, const Corners& corners, const Colour& colour, double alpha,
                 std::optional<std::string_view> boxId) {
        if (!withinArtRange(corners)) {
            return;
        }
        SvgQuad& quad = art_.quads.emplace_back();
        quad.sprite = sprite;
        quad.corners = corners;
        quad.color = quibColor(colour.r, colour.g, colour.b, alpha);
        quad.smooth = sprite == SvgSprite::white && options_.smoothWhite;
        if (boxId) {
            grow(*boxId, corners);
        }
    }

    void grow(std::string_view boxId, const Corners& corners) {
        const Point& first = corners.topLeft;
        const auto [found, added] = art_.id.try_emplace(std::string(boxId), IdBox{first.x, first.y, first.x, first.y});
        IdBox& box = found->second;
        for (const Point& p : {corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight}) {
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    }

    SvgArt& art_;
    const SvgReadOptions& options_;
};

} // namespace

const char* spriteName(SvgSprite sprite) {
    return sprite == SvgSprite::circle ? "circle.png" : "white.png";
}

std::optional<SvgArt> readSvgArt(std::string text, const SvgReadOptions& options) {
    // Every shape is one self-closing tag in the usual art, so the tags bound the quads.
    const std::size_t tags = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
    pugi::xml_document document;
    if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node svg =
        document.find_node([](const pugi::xml_node& node) { return std::strcmp(node.name(), "svg") == 0; });
    if (!svg) {
        return std::nullopt;
    }
    SvgArt art;
    art.quads.reserve(tags);
    Reader(art, options).readChildren(svg);
    return art;
}

void scaleBoxes(SvgArt& art, double factor) {
    for (auto& [name, box] : art.id) {
        box.minX *= factor;
        box.minY *= factor;
        box.maxX *= factor;
        box.maxY *= factor;
    }
}

} // namespace zm
