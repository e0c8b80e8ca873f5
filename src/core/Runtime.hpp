#pragma once

#include "core/FrameList.hpp"
#include "core/KeySubscriptions.hpp"
#include "core/Tasks.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace zm {

class quibGraphics;
class quibRenderer;
class quibSpriteSheet;
class quibSprite;
class quibGlobal;
class Tweener;
class SoundBank;
class ParticleSystems;
class PdLink;
class PlayerModel;
class WrapperState;
class SHSpace;
class ObjectGroup;
class Platform;
class quibComponentManager;
class quibComponent;
class AtlasPrefetch;
struct GameData;

/// Screen metrics, recomputed from the window size whenever it changes.
struct ScreenMetrics {
    double r_scale = 2.5;          ///< window width / 320: design units to pixels, not rounded
    std::string ipad = "_ipad";    ///< suffix of tablet art: "_ipad" when the width is above 640
    double letterboxWidth = 400.0; ///< window height * 320 / 480
    bool retina = true;
};

/// Everything the game shares at run time. Start-up builds one; each test builds a fresh one with
/// headless backends. Members are shared pointers so that this header needs only declarations.
struct Runtime {
    std::shared_ptr<quibGraphics> bg; ///< window, clock, background colour, debug line, quitting
    std::shared_ptr<quibRenderer> render;
    std::map<std::string, std::shared_ptr<quibSpriteSheet>> sheets;
    std::map<std::string, std::map<std::string, std::shared_ptr<quibSprite>>> sprites;
    std::shared_ptr<quibGlobal> quibG; ///< frame clock and main camera
    std::shared_ptr<Tweener> tweener;
    std::shared_ptr<SoundBank> sounds;
    std::shared_ptr<ParticleSystems> particles;
    std::shared_ptr<PdLink> pd; ///< the link to the audio patch
    std::shared_ptr<PlayerModel> player;
    std::shared_ptr<WrapperState> mainState;
    std::shared_ptr<GameData> data;     ///< the shared data tables, loaded once at start-up
    std::shared_ptr<Platform> platform; ///< online services; never connected in this build
    /// The engine's exit slot: writes the save file. A no-op until start-up installs the save handler,
    /// so the player model's early writes save nothing.
    std::function<void()> saveHandler = [] {};
    /// The last save failed and said so; further failures stay quiet until a save works again. Shared with the
    /// save thread's writes.
    std::shared_ptr<std::atomic<bool>> saveFailureReported = std::make_shared<std::atomic<bool>>(false);
    /// Components the frame loop steps after the screens: made by the first play screen.
    std::shared_ptr<quibComponentManager> zmComponentManager;
    /// The latest play screen's physics world, as registered with the component manager.
    std::shared_ptr<quibComponent> box2d;
    std::vector<std::shared_ptr<SHSpace>> mainbg; ///< backdrop layers drawn first, farthest first
    /// The backdrop atlas now loaded under "under_bg" and its sheet; an empty name forces the next level to
    /// load it again.
    std::string currentBg;
    std::shared_ptr<quibSpriteSheet> currentSheet;
    /// The next world's backdrop atlas, decoding ahead of the play screen that needs it.
    std::shared_ptr<AtlasPrefetch> backdropPrefetch;
    /// What the last installed atlas leaves for the developer header generator: its grid size in pixels and
    /// its frame list as read. Set on the main thread when an atlas is installed.
    int spriteSize = 0;
    std::vector<FrameRecord> list;
    /// Enemy frame lists already turned into sprites of the enemies atlas, by list name; filled on first use
    /// and shared by every enemy that reads the list.
    std::map<std::string, std::vector<std::shared_ptr<quibSprite>>, std::less<>> enemyFrames;
    /// SVG art loaded once and shared by its users (the bolt frames), by file name.
    std::map<std::string, std::shared_ptr<ObjectGroup>, std::less<>> sharedSvg;
    /// The crab boss's SVG frames by list name ("bossCrabIdleAnimation"): loaded before a level with a crab and
    /// released when the level selection is built; crabs keep the frames their animations hold.
    std::map<std::string, std::vector<std::shared_ptr<ObjectGroup>>, std::less<>> crabFrames;
    TaskList runningCoroutines;    ///< tasks resumed once per frame
    KeySubscriptions keyPressSubs; ///< key-press subscribers, last subscribed first
    ScreenMetrics screen;
    /// The desktop flag: this build is the desktop version (the title screen offers the window settings).
    /// Tests clear it to see the other hosts' screens.
    bool PC_VERSION = true;
    std::mt19937_64 random{0}; ///< the one generator behind every random choice
    std::string bundleRoot;    ///< folder that holds zellMorvo_/, ends with '/'
    std::string docRoot;       ///< writable documents folder, ends with '/'
    /// Developer option: every level's waves end as soon as they start, so placing a room wins the level.
    bool quickWin = false;
    /// Developer option: the play screen's edge search breaks ties by the slot corners, not by the sides' middles.
    bool edgeTieBreakByCorner = false;

    /// Uniform in [0, 1).
    double random01();
    /// min + r * (max - min), r uniform in [0, 1).
    double randomRange(double min, double max);
};

/// The runtime installed by the innermost live RuntimeScope. Asserts that there is one.
Runtime& rt();
/// True while a runtime is installed.
bool hasRuntime();

/// Installs a runtime as the current one for the scope's lifetime and restores the previous one after.
class RuntimeScope {
public:
    explicit RuntimeScope(Runtime& runtime);
    ~RuntimeScope();
    RuntimeScope(const RuntimeScope&) = delete;
    RuntimeScope& operator=(const RuntimeScope&) = delete;

private:
    Runtime* previous_;
};

} // namespace zm
