#pragma once

#include "core/Group.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace zm {

class DragArea;

/// The sound board: coloured squares, each sending one message of the audio patch with the number 1 when a touch
/// starts on it, so the patch's sounds can be tried without playing. Only a developer command opens it.
class SoundTestState : public Group {
public:
    /// The selectors of the squares, row by row from the top-left.
    static constexpr std::array<std::string_view, 16> kSelectors = {
        "aimShoot",         "aimMine",           "explosion",      "levelStart",    "enemyAdded",       "healRoom",
        "gull_bullet_kill", "gull_hit_building", "mine_hit_enemy", "mine_time_out", "kid_hit_building", "kid_kill",
        "lightning_hit",    "lightning_shoot",   "levelWon",       "roomAdded"};

    /// Squares of a fifth of the screen's width, left to right, a new row where the next would pass the right edge;
    /// square i takes hue (i - 1) / 15 at saturation 0.5 and value 1.
    static std::shared_ptr<SoundTestState> create();

    std::vector<std::shared_ptr<DragArea>> squares;
};

} // namespace zm
