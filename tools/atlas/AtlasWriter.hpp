#pragma once

#include "Packer.hpp"
#include "core/FrameList.hpp"

#include <string>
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

/// The frame list of a packed sheet (between kFrameListOpening and kFrameListClosing, data in the
/// table-literal writer's style): its frames in byte order of their names.
std::string frameListText(const PackedSheet& sheet);

/// Builds every sheet and writes "<bundle>/zellMorvo_/assets/<sheet>@2x.png" and
/// "<bundle>/zellMorvo_/sprite_lists/<sheet>_list-hd". Returns the number of frames written.
int writeAtlases(const AtlasJob& job);

} // namespace zm::atlas
