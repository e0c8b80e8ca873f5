#pragma once

#include "Image.hpp"

#include <string>

namespace zm::atlas {

/// The art's shared colours: warm, flat, friendly.
namespace palette {
inline const Rgb cream = Rgb::bytes(255, 244, 222);
inline const Rgb white = Rgb::bytes(255, 255, 255);
inline const Rgb skin = Rgb::bytes(250, 200, 160);
inline const Rgb skinDark = Rgb::bytes(200, 140, 100);
inline const Rgb red = Rgb::bytes(230, 70, 60);
inline const Rgb gold = Rgb::bytes(255, 200, 60);
inline const Rgb windowLight = Rgb::bytes(255, 226, 120);
inline const Rgb ice = Rgb::bytes(170, 230, 255);
inline const Rgb leaf = Rgb::bytes(110, 190, 80);
inline const Rgb grey = Rgb::bytes(150, 150, 160);
inline const Rgb brown = Rgb::bytes(150, 95, 60);
} // namespace palette

/// The accent colour of a world: the colour of its shots, mines and signs.
inline Rgb worldAccent(const std::string& id) {
    if (id == "pink") {
        return Rgb::bytes(240, 96, 200);
    }
    if (id == "blue") {
        return Rgb::bytes(40, 190, 230);
    }
    if (id == "orange") {
        return Rgb::bytes(250, 140, 30);
    }
    if (id == "night") {
        return Rgb::bytes(255, 220, 40);
    }
    return Rgb::bytes(150, 230, 40);
}

} // namespace zm::atlas
