#include "Palette.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace zm::art {

namespace {

// top, bottom, ground and wave are the world table's; accent is the atlases' world accent.
const std::array<Palette, 5> kPalettes{{
    // Desert: sand adobe, terracotta trim.
    {.id = "pink",
     .top = {115, 255, 250},
     .bottom = {249, 168, 49},
     .ground = {245, 183, 62},
     .wave = {154, 99, 158},
     .wall = {244, 206, 160},
     .trim = {206, 104, 66},
     .floor = {176, 112, 74},
     .glass = {130, 235, 240},
     .accent = {240, 96, 200},
     .metal = {170, 150, 150}},
    // Shore: sea-foam walls, plum trim.
    {.id = "blue",
     .top = {255, 244, 43},
     .bottom = {158, 31, 99},
     .ground = {235, 223, 88},
     .wave = {81, 183, 206},
     .wall = {178, 228, 232},
     .trim = {158, 31, 99},
     .floor = {214, 190, 140},
     .glass = {120, 210, 236},
     .accent = {40, 190, 230},
     .metal = {150, 168, 186}},
    // Mountain: log walls, dark wood.
    {.id = "orange",
     .top = {250, 175, 64},
     .bottom = {139, 197, 63},
     .ground = {132, 155, 106},
     .wave = {170, 107, 33},
     .wall = {214, 152, 92},
     .trim = {122, 74, 40},
     .floor = {150, 102, 62},
     .glass = {252, 214, 130},
     .accent = {250, 140, 30},
     .metal = {140, 140, 130}},
    // Night: violet walls, lit yellow windows.
    {.id = "night",
     .top = {0, 55, 115},
     .bottom = {162, 255, 255},
     .ground = {0, 0, 0},
     .wave = {12, 170, 139},
     .wall = {92, 80, 150},
     .trim = {40, 36, 78},
     .floor = {60, 52, 100},
     .glass = {255, 236, 0},
     .accent = {255, 220, 40},
     .metal = {110, 110, 140}},
    // Galactic: lilac plating, hot pink trim.
    {.id = "green",
     .top = {177, 255, 115},
     .bottom = {255, 46, 136},
     .ground = {184, 126, 161},
     .wave = {150, 188, 66},
     .wall = {206, 196, 232},
     .trim = {214, 40, 120},
     .floor = {150, 130, 170},
     .glass = {177, 255, 115},
     .accent = {150, 230, 40},
     .metal = {170, 176, 200}},
}};

} // namespace

const Palette& palette(std::string_view worldId) {
    for (const Palette& p : kPalettes) {
        if (p.id == worldId) {
            return p;
        }
    }
    throw std::invalid_argument("no palette for world '" + std::string(worldId) + "'");
}

} // namespace zm::art
