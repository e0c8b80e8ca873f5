#pragma once

#include "core/FrameList.hpp"

#include <string>
#include <vector>

namespace zm::assets {

/// The grid size of the double-size sheets: a frame's w and h in a sprite record are its source size
/// divided by it.
inline constexpr int kSpriteSize = 144;

/// The C identifier of a frame's record: its name without the extension, every other character than a
/// letter, digit or underscore made an underscore, and "frame_" before a leading digit
/// ("100_market_deco_60.png" is frame_100_market_deco_60).
std::string recordName(const std::string& frameName);

/// One static `animation_t` record of a frame, initialised by position: index, frame, total_frames,
/// w, h, tex_y, tex_x, tex_w, tex_h, sprite_x, sprite_y, spritesource_w, spritesource_h, and the
/// engine's defaults frame_duration 75, next_tick 0, loops -1, final_index -1, frame_skip 1.
std::string spriteRecord(const FrameRecord& frame, int spriteSize = kSpriteSize);

/// A whole header: the record type (unless the including code defines it first) and one record per
/// frame, in list order, each under its own name. `sheet` names the header's guard and comment.
std::string spriteHeader(const std::string& sheet, const std::vector<FrameRecord>& frames,
                         int spriteSize = kSpriteSize);

} // namespace zm::assets
