#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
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

/// Puts a loaded atlas into rt.sheets and rt.sprites under key, replacing what was there.
void installAtlas(Runtime& rt, const std::string& key, LoadedAtlas atlas);

/// An atlas decoded on a worker thread ahead of the frame that needs it, as spriteLoader loads it: a 2048 x 2048
/// image costs several frames to decode. Holds one atlas at a time. Frame thread only.
class AtlasPrefetch {
public:
    /// Waits for decodes still running.
    ~AtlasPrefetch();

    /// Starts decoding atlas name from below bundleRoot, unless it is the one already decoding or decoded; the
    /// one held before is dropped.
    void start(const std::string& bundleRoot, const std::string& name);
    /// The atlas name, once decoded (waiting for the worker if it is still at it); nothing when name was not
    /// started. The atlas is handed over: a second take finds nothing.
    std::optional<LoadedAtlas> take(const std::string& name);

private:
    std::string name_;
    std::future<LoadedAtlas> atlas_;
    /// Dropped decodes still running: a future of std::async would wait for its decode when destroyed.
    std::vector<std::future<LoadedAtlas>> dropped_;
};

} // namespace zm
