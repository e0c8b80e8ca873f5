#include "data/HatPositions.hpp"

#include <cmath>

namespace zm {

namespace {

/// Eight frames of a head bobbing through one step: the hat rises and tips with it, and on the two frames
/// where the head turns away it goes behind.
std::vector<HatFrame> bob(const std::string& img, double lift, double tilt) {
    std::vector<HatFrame> frames;
    for (int i = 0; i < 8; ++i) {
        const double phase = i * M_PI / 4;
        frames.push_back({img, i != 3 && i != 4, tilt * std::sin(phase), 1.5 * std::cos(phase),
                          -lift - 2.0 * std::abs(std::sin(phase))});
    }
    return frames;
}

} // namespace

const std::map<std::string, std::vector<HatFrame>>& hat_positions() {
    static const std::map<std::string, std::vector<HatFrame>> table{
        {"hat_sand_pos", bob("1.png", 12, 6)},     {"hat_water_pos", bob("2.png", 10, 10)},
        {"hat_rock_pos", bob("3.png", 14, 4)},     {"hat_snow_pos", bob("1.png", 13, 8)},
        {"hat_swamp_pos", bob("2.png", 11, 12)},   {"hat_lava_pos", bob("3.png", 12, 5)},
        {"hat_mountain_pos", bob("1.png", 15, 7)},
    };
    return table;
}

} // namespace zm
