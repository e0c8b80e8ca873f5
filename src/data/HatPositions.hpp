#pragma once

#include <map>
#include <string>
#include <vector>

namespace zm {

/// One frame of a hat's placement on a character's head.
struct HatFrame {
    std::string img;     ///< "1.png", "2.png" or "3.png"
    bool inFront = true; ///< drawn in front of the head, else behind it
    double R = 0.0;      ///< rotation in degrees
    double x = 0.0;      ///< offset from the head in design units
    double y = 0.0;
};

/// Hat placements of an earlier character's eight-frame animation, keyed "hat_sand_pos", "hat_water_pos",
/// "hat_rock_pos", "hat_snow_pos", "hat_swamp_pos", "hat_lava_pos" and "hat_mountain_pos". Nothing in the game
/// wears a hat; the table is kept as data.
const std::map<std::string, std::vector<HatFrame>>& hat_positions();

} // namespace zm
