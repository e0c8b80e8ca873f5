#pragma once

#include "Packer.hpp"

#include <string>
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

/// The frame list of a packed sheet, in the game's table-literal frame-list format.
std::string frameListText(const PackedSheet& sheet);

/// Builds every sheet and writes "<bundle>/zellMorvo_/assets/<sheet>@2x.png" and
/// "<bundle>/zellMorvo_/sprite_lists/<sheet>_list-hd". Returns the number of frames written.
int writeAtlases(const AtlasJob& job);

} // namespace zm::atlas
