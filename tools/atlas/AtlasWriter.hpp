#pragma once

#include "Packer.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zm::atlas {

/// What the generator reads: the font file of the glyphs and the enemy animation table, whose
/// entries name the enemy frames to draw; and where it writes (the folder holding zellMorvo_/).
struct AtlasJob {
    std::string bundleDir;
    std::string fontFile;
    std::string animationsFile;
};

/// The distinct frame names of every sprite animation list in the animation table, in first-seen
/// order. Lists of vector art (names not ending in ".png") are left out. Throws when the file cannot
/// be read.
std::vector<std::string> animationFrameNames(const std::string& animationsFile);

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
