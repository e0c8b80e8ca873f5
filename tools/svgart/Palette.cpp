#include "Palette.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace zm::art {

namespace {

const std::array<Palette, 5> kPalettes{{
    // Desert: sand adobe, terracotta trim, cactus green.
    {"pink",
     {115, 255, 250},
     {249, 168, 49},
     {245, 183, 62},
     {154, 99, 158},
     {244, 206, 160},
     {206, 104, 66},
     {176, 112, 74},
     {130, 235, 240},
     {154, 99, 158},
     {170, 150, 150}},
    // Shore: sea-foam walls, plum trim, sunny yellow.
    {"blue",
     {255, 244, 43},
     {158, 31, 99},
     {235, 223, 88},
     {81, 183, 206},
     {178, 228, 232},
     {158, 31, 99},
     {214, 190, 140},
     {120, 210, 236},
     {255, 224, 60},
     {150, 168, 186}},
    // Mountain: log walls, dark wood, pine green.
    {"orange",
     {250, 175, 64},
     {139, 197, 63},
     {132, 155, 106},
     {170, 107, 33},
     {214, 152, 92},
     {122, 74, 40},
     {150, 102, 62},
     {252, 214, 130},
     {139, 197, 63},
     {140, 140, 130}},
    // Night: violet walls, lit yellow windows, cyan neon.
    {"night",
     {0, 55, 115},
     {162, 255, 255},
     {0, 0, 0},
     {12, 170, 139},
     {92, 80, 150},
     {40, 36, 78},
     {60, 52, 100},
     {255, 236, 0},
     {162, 255, 255},
     {110, 110, 140}},
    // Galactic: lilac plating, hot pink trim, lime lights.
    {"green",
     {177, 255, 115},
     {255, 46, 136},
     {184, 126, 161},
     {150, 188, 66},
     {206, 196, 232},
     {214, 40, 120},
     {150, 130, 170},
     {177, 255, 115},
     {150, 188, 66},
     {170, 176, 200}},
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
