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
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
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
std::optional<Colour> parseFill(const pugi::xml_attribute& fill) {
    if (!fill) {
        return Colour{};
    }
    const std::string_view text = fill.value();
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
std::optional<double> parseOpacity(const pugi::xml_attribute& opacity) {
    if (!opacity) {
        return std::nullopt;
    }
    const std::optional<double> value = parseNumber(opacity.value());
    if (!value || *value < 0.0 || *value > 1.0) {
        return std::nullopt;
    }
    return value;
}

/// A geometry attribute: 0 when absent, none when present but unreadable.
std::optional<double> parseLength(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return 0.0;
    }
    return parseNumber(attribute.value());
}

/// Applies "matrix(a b c d e f)" to the corners; any other form, or numbers that do not read, leave them.
void applyMatrix(const pugi::xml_attribute& transform, Corners& corners) {
    const std::string_view text = transform.value();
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

bool allFinite(const Corners& corners) {
    for (const Point& p : {corners.topLeft, corners.topRight, corners.bottomLeft, corners.bottomRight}) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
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
            const std::string_view name = node.name();
            if (name == "g") {
                GroupContext inner = groupContext(node, context);
                stack.push_back({node.first_child(), std::move(inner)});
            } else if (name == "rect" || name == "circle" || name == "ellipse") {
                readBoxShape(node, name, context);
            } else if (name == "polygon") {
                readPolygon(node, context);
            }
        }
    }

private:
    static GroupContext groupContext(const pugi::xml_node& group, const GroupContext& outer) {
        GroupContext inner;
        inner.opacity = parseOpacity(group.attribute("opacity"));
        const pugi::xml_attribute id = group.attribute("id");
        inner.id = id ? std::optional<std::string>(id.value()) : outer.id;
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

    static double alphaOf(const pugi::xml_node& node, const GroupContext& context) {
        if (context.opacity) {
            return 255.0 * *context.opacity;
        }
        if (const std::optional<double> own = parseOpacity(node.attribute("opacity"))) {
            return 255.0 * *own;
        }
        return 255.0;
    }

    void readBoxShape(const pugi::xml_node& node, std::string_view name, const GroupContext& context) {
        const std::optional<Colour> colour = parseFill(node.attribute("fill"));
        if (!colour) {
            return;
        }
        double x = 0.0;
        double y = 0.0;
        double w = 0.0;
        double h = 0.0;
        SvgSprite sprite = SvgSprite::circle;
        if (name == "rect") {
            const auto rx = parseLength(node, "x"), ry = parseLength(node, "y");
            const auto rw = parseLength(node, "width"), rh = parseLength(node, "height");
            if (!rx || !ry || !rw || !rh) {
                return;
            }
            x = *rx, y = *ry, w = *rw, h = *rh;
            sprite = SvgSprite::white;
        } else {
            const bool circle = name == "circle";
            const auto cx = parseLength(node, "cx"), cy = parseLength(node, "cy");
            const auto rx = parseLength(node, circle ? "r" : "rx"), ry = parseLength(node, circle ? "r" : "ry");
            if (!cx || !cy || !rx || !ry) {
                return;
            }
            x = *cx - *rx, y = *cy - *ry, w = 2.0 * *rx, h = 2.0 * *ry;
        }
        Corners corners{{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
        if (const pugi::xml_attribute transform = node.attribute("transform")) {
            applyMatrix(transform, corners);
        }
        const pugi::xml_attribute ownId = node.attribute("id");
        const std::optional<std::string_view> boxId =
            ownId ? std::optional<std::string_view>(ownId.value()) : optionalView(context.id);
        addQuad(sprite, corners, *colour, alphaOf(node, context), boxId);
    }

    void readPolygon(const pugi::xml_node& node, const GroupContext& context) {
        std::array<std::string_view, 4> points;
        if (!splitSpaces(trim(node.attribute("points").value()), points)) {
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
        const std::optional<Colour> colour = parseFill(node.attribute("fill"));
        if (!colour) {
            return;
        }
        // The points run around the quad; the corner order wants the last two swapped.
        const Corners corners{parsed[0], parsed[1], parsed[3], parsed[2]};
        addQuad(SvgSprite::white, corners, *colour, alphaOf(node, context), optionalView(context.id));
    }

    static std::optional<std::string_view> optionalView(const std::optional<std::string>& id) {
        return id ? std::optional<std::string_view>(*id) : std::nullopt;
    }

    void addQuad(SvgSprite sprite, const Corners& corners, const Colour& colour, double alpha,
                 std::optional<std::string_view> boxId) {
        if (!allFinite(corners)) {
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

std::optional<SvgArt> readSvgArt(std::string_view text, const SvgReadOptions& options) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
        return std::nullopt;
    }
    const pugi::xml_node svg =
        document.find_node([](const pugi::xml_node& node) { return std::strcmp(node.name(), "svg") == 0; });
    if (!svg) {
        return std::nullopt;
    }
    SvgArt art;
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
