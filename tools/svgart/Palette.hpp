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
    Color accent; ///< the world's accent, as its shots and mines in the atlases: signs and bands
    Color metal;  ///< guns and machines
};

/// The palette of world id (one of "pink", "blue", "orange", "night", "green").
const Palette& palette(std::string_view worldId);

// Colours shared by every world, the same as the sprite atlases use.
inline constexpr Color kGold{255, 200, 60};
inline constexpr Color kRed{230, 70, 60};
inline constexpr Color kIce{170, 230, 255};
inline constexpr Color kSteel{150, 150, 160};
inline constexpr Color kCream{255, 244, 222};
inline constexpr Color kSkin{250, 200, 160};

} // namespace zm::art
