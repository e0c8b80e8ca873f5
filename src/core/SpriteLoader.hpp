#pragma once

#include "core/FrameList.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zm {

class quibSpriteSheet;
class quibSprite;
struct Runtime;

/// One loaded atlas: its sheet and its frames by file name, or the reason the load failed.
struct LoadedAtlas {
    std::shared_ptr<quibSpriteSheet> sheet;
    std::map<std::string, std::shared_ptr<quibSprite>> sprites;
    /// The frame list as read, in file order.
    std::vector<FrameRecord> frames;
    int gridSize = 0;  ///< pixels
    std::string error; ///< names the file that could not be read
    bool ok() const { return error.empty(); }
};

/// Loads atlas `name` from below bundleRoot: the image "zellMorvo_/assets/<name>@2x.png" into a sheet of
/// 3 layers, 20000 tiles and grid size 144, and one sprite per record of "zellMorvo_/sprite_lists/<name>_list-hd"
/// (a later record of the same name replaces an earlier one). kind is "png" for every atlas the game loads.
LoadedAtlas spriteLoader(const std::string& bundleRoot, const std::string& name, const std::string& kind = "png");

/// Loads the start-up atlases, "tiles" then "enemies", into rt.sheets and rt.sprites with premultiplied
/// blending, and empties the backdrop layers. False with the reason when an atlas cannot be loaded.
bool loadSprites(Runtime& rt, std::string* error);

/// Puts a loaded atlas into rt.sheets and rt.sprites under key, replacing what was there, and leaves its grid
/// size and frame list in rt.spriteSize and rt.list. Main thread only.
void installAtlas(Runtime& rt, const std::string& key, LoadedAtlas atlas);

} // namespace zm
