#pragma once

#include "Art.hpp"
#include "Packer.hpp"
#include "core/FrameList.hpp"

#include <string>
#include <vector>

namespace zm::atlas {

/// What the generator reads: the font files of the glyphs (the game's font and the ui sheet's) and
/// the data bundle (the folder holding zellMorvo_/) whose enemy animation table names the enemy
/// frames to draw.
struct AtlasJob {
    std::string fontFile;
    std::string uiFontFile;
    std::string dataDir;
};

/// Every frame of the animation table's atlas lists, read with the game's own loader, in byte order.
/// Throws when the table cannot be read.
std::vector<std::string> animationFrameNames(const std::string& dataDir);

/// Draws every sheet's loose frames, in the order of sheetNames(). Throws when a font or the
/// animation table cannot be read.
std::vector<LooseSheet> drawSheets(const AtlasJob& job);

/// Draws and packs every sheet at double size. Throws when a sheet is full or a backdrop layer's
/// kept part is not the rectangle the backdrop loader expects.
std::vector<PackedSheet> buildSheets(const AtlasJob& job);

/// Writes each frame as "<looseDir>/<sheet>/<frame name>" (a PNG with straight alpha), replacing the
/// folder's old frames. Throws on a write failure.
void writeLooseSheet(const LooseSheet& sheet, const std::string& looseDir);

/// Reads every PNG of "<looseDir>/<sheet>/" back as premultiplied frames. Throws when the folder is
/// missing or empty, or a file is not a readable PNG.
LooseSheet readLooseSheet(const std::string& looseDir, const std::string& sheet);

/// The frame at half size: each output pixel the mean of a 2 x 2 block, an odd size rounding up (the
/// missing row or column counts as transparent).
LooseImage halfSize(const LooseImage& image);

/// The packing settings of a sheet in an image of `size` pixels: 1-pixel extrusion, except for the
/// overlays, whole tiling textures stored as they are at (2, 2).
PackSettings packSettings(const std::string& sheet, int size);

/// Packs a sheet at double size (checking the backdrop rectangles) and at half size. Throws when a
/// sheet is full or a backdrop layer is not where the loader expects it.
std::pair<PackedSheet, PackedSheet> packBothSizes(const LooseSheet& loose);

/// The frame list of a packed sheet (between kFrameListOpening and kFrameListClosing, data in the
/// table-literal writer's style): its frames in byte order of their names.
std::string frameListText(const PackedSheet& sheet);

/// Writes "<bundle>/zellMorvo_/assets/<sheet>@2x.png", "<sheet>.png" and
/// "<bundle>/zellMorvo_/sprite_lists/<sheet>_list-hd", "<sheet>_list". Throws on a write failure.
void writeSheetFiles(const PackedSheet& doubleSize, const PackedSheet& plain, const std::string& bundleDir);

} // namespace zm::atlas
