#pragma once

// The five worlds' colours, from the world table, plus the building colours derived from them.

#include "Canvas.hpp"

#include <string_view>

namespace zm::art {

struct Palette {
    std::string_view id;
    Color top, bottom, ground, wave; ///< the world record's top, bottom, ground and wave-bar colours
    Color wall;                      ///< room walls
    Color trim;                      ///< frames, ceilings, roofs
    Color floor;
    Color glass;  ///< windows
    Color accent; ///< small details that pop against the wall
    Color metal;  ///< guns and machines
};

/// The palette of world id (one of "pink", "blue", "orange", "night", "green").
const Palette& palette(std::string_view worldId);

// Colours shared by every world.
inline constexpr Color kGold{255, 200, 40};
inline constexpr Color kRed{226, 58, 52};
inline constexpr Color kIce{150, 220, 255};
inline constexpr Color kSteel{150, 160, 176};
inline constexpr Color kCream{255, 246, 222};
inline constexpr Color kSkin{252, 200, 160};

} // namespace zm::art
