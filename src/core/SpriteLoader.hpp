#pragma once

#include "core/FrameList.hpp"

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zm {

class quibSpriteSheet;
class quibSprite;
class AtlasPrefetch;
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
/// blending, and empties the backdrop layers. False with the reason when an atlas cannot be loaded. An atlas that
/// decoded holds (started before the window opened) is taken from there.
bool loadSprites(Runtime& rt, std::string* error, AtlasPrefetch* decoded = nullptr);

/// The names of the start-up atlases, in their order.
inline constexpr const char* kStartupAtlases[] = {"tiles", "enemies"};

/// Puts a loaded atlas into rt.sheets and rt.sprites under key, replacing what was there, and leaves its grid
/// size and frame list in rt.spriteSize and rt.list. Main thread only.
void installAtlas(Runtime& rt, const std::string& key, LoadedAtlas atlas);

/// Atlases decoded on worker threads ahead of the frame that needs them, as spriteLoader loads them: a 2048 x 2048
/// image costs several frames to decode. Frame thread only.
class AtlasPrefetch {
public:
    /// Waits for decodes still running.
    ~AtlasPrefetch();

    /// Starts decoding atlas name from below bundleRoot, unless it is decoding or decoded already.
    void start(const std::string& bundleRoot, const std::string& name);
    /// The atlas name, once decoded (waiting for its worker if it is still at it); nothing when name was not
    /// started. The atlas is handed over: a second take finds nothing.
    std::optional<LoadedAtlas> take(const std::string& name);
    /// Drops every atlas but name; a decode still running ends on its worker.
    void keepOnly(const std::string& name);

private:
    struct Held {
        std::string name;
        std::future<LoadedAtlas> atlas;
    };
    std::vector<Held> held_;
    /// Dropped decodes still running: a future of std::async would wait for its decode when destroyed.
    std::vector<std::future<LoadedAtlas>> dropped_;
};

} // namespace zm
