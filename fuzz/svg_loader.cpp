// Feeds arbitrary bytes to the SVG art reader, as a dropped file would, checks what it builds, and draws it.
#include "core/Runtime.hpp"
#include "core/SvgArt.hpp"
#include "core/SvgLoader.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Aborts in release builds too, where assert may be compiled out, and the fuzzer records the abort
// as a crash.
void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool finite(const zm::Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The parity of the size picks the option, so both settings get tried without spending a byte
    // of the input on it.
    std::optional<zm::SvgArt> art = zm::readSvgArt(std::string(text), {.smoothWhite = size % 2 == 0});
    if (!art) {
        return 0;
    }
    for (const zm::SvgQuad& quad : art->quads) {
        const zm::Corners& c = quad.corners;
        require(finite(c.topLeft) && finite(c.topRight) && finite(c.bottomLeft) && finite(c.bottomRight));
        // A NaN fails both comparisons, so this refuses it along with values out of range.
        require(quad.color.a >= 0.0 && quad.color.a <= 255.0);
        for (double channel : {quad.color.r, quad.color.g, quad.color.b}) {
            require(channel >= 0.0 && channel <= 255.0);
        }
    }
    // Scaling comes before the box check, so the check covers the scaled boxes: a factor of 2.0
    // must keep each minimum at or below its maximum.
    zm::scaleBoxes(*art, 2.0);
    for (const auto& [id, box] : art->id) {
        require(box.minX <= box.maxX && box.minY <= box.maxY);
    }

    zm::Runtime runtime;
    zm::RuntimeScope scope(runtime);
    auto sheet = std::make_shared<zm::quibSpriteSheet>();
    runtime.sheets["tiles"] = sheet;
    for (const char* name : {"white.png", "circle.png", "circleBlur.png"}) {
        auto sprite = std::make_shared<zm::quibSprite>();
        sprite->setFrame({0, 0, 8, 8}, 8, 8);
        runtime.sprites["tiles"][name] = sprite;
    }
    // Counted before the art is moved into the group, since its quads can't be relied on
    // afterwards.
    const std::size_t quads = art->quads.size();
    zm::ObjectGroup group;
    zm::fillObjectGroup(group, std::move(*art));
    require(group.quadCount() == quads);
    group.scale(6.0, 6.0);
    group.draw(-100.0, 50.0, 4.0);
    return 0;
}
