#pragma once

#include "Packer.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zm::atlas {

/// What the generator reads: the font file of the glyphs and the data bundle (the folder holding
/// zellMorvo_/) whose enemy animation table names the enemy frames to draw; and where it writes (the
/// folder holding the zellMorvo_/ that the game loads).
struct AtlasJob {
    std::string bundleDir;
    std::string fontFile;
    std::string dataDir;
};

/// Every frame of the animation table's atlas lists, read with the game's own loader, in byte order.
/// Throws when the table cannot be read.
std::vector<std::string> animationFrameNames(const std::string& dataDir);

/// Draws and packs every sheet. Throws when a sheet is full or a backdrop layer's kept part is not
/// the rectangle the backdrop loader expects.
std::vector<PackedSheet> buildSheets(const AtlasJob& job);

/// A frame list is comment lines, then this opening, the frame data as the table-literal writer's text
/// ("return { frames={ ... } }"), a line break and the closing. The sheet loader recognises the wrapper
/// and reads only the data between.
inline constexpr std::string_view kFrameListOpening = "SpriteSheet = {}\n"
                                                      "SpriteSheet.getSpriteSheetData = function ()\n";
inline constexpr std::string_view kFrameListClosing = "end\n"
                                                      "return SpriteSheet\n";

/// The frame list of a packed sheet: its frames in byte order of their names.
std::string frameListText(const PackedSheet& sheet);

/// Builds every sheet and writes "<bundle>/zellMorvo_/assets/<sheet>@2x.png" and
/// "<bundle>/zellMorvo_/sprite_lists/<sheet>_list-hd". Returns the number of frames written.
int writeAtlases(const AtlasJob& job);

} // namespace zm::atlas
