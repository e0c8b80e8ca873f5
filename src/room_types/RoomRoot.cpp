/*
 * Turns a level-1 rentable room into the hotel: the base constructor runs in full, then the type,
 * height, art and health are replaced while the earning stays.
 */
#include "room_types/RoomRoot.hpp"

#include "core/HealthBar.hpp"
#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/GameData.hpp"
#include "data/SvgArtNames.hpp"

#include <cstdio>

namespace zm {

RoomRoot::RoomRoot(double x, double y, PlayState* world) : RoomRentable(x, y, world) {
    rtype = "RoomRoot";
    h = 2.0 * kSide * rt().screen.r_scale;
    // If the hotel art cannot be loaded, the art chosen by the base stays.
    if (auto art = SvgLoader(std::string(svg_root) + svgart::hotel(worldId()), true)) {
        svg = std::move(art);
        drawType = DrawType::Svg;
        svg->setPosition(x, y);
    }
    if (rt().data) {
        const SettingRead read = rt().data->settings.readLoose("room_root_health");
        if (!read) {
            std::printf("%s\n", read.error.c_str());
        }
        setHealth(read.value, read.value);
    }
    // The bar's place depends on h, which changed above, so it is set again from the new bottom
    // edge.
    if (healthDisplay) {
        healthDisplay->setPosition(x, y + h - healthSize);
    }
}

} // namespace zm
