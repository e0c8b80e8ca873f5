/*
 * Builds the names of the game's SVG art from parts such as world, level and frame number, and
 * lists the art with the boxes named for each file. allSvgArt calls the add functions, which run
 * the same naming functions over worlds, levels and frames, so a changed pattern reaches both
 * single names and the list. A new pattern enters the list only when an add function or allSvgArt
 * pushes it. The frame lists are filled during static initialisation, so initialisers in other
 * source files must not rely on them.
 */
#include "data/SvgArtNames.hpp"

namespace zm::svgart {

namespace {

// The parts are only views. A std::to_string result written inside the braces lives until the call
// ends, and the returned string owns its text.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        out += part;
    }
    return out;
}

// The order may repeat a number to show a picture again or hold it longer: {1, 2, 3, 2} gives four
// names, the second and fourth alike.
std::vector<std::string> frames(std::string_view stem, std::initializer_list<int> order) {
    std::vector<std::string> out;
    for (int n : order) {
        out.push_back(join({stem, std::to_string(n), ".svg"}));
    }
    return out;
}

// Copies the names into strings, so the result does not depend on the views passed in.
std::vector<std::string> boxes(std::initializer_list<std::string_view> names) {
    return {names.begin(), names.end()};
}

} // namespace

// The same lists as the bundle's animation table; the manifest test holds the two together.
const std::vector<std::string> kDeathStarFrames = frames("boss_star_", {1, 2, 3});
// Going back through 2 lets a repeated run rise and fall without a jump from 3 to 1.
const std::vector<std::string> kBossCrabIdleFrames = frames("boss_crab_idle_", {1, 2, 3, 2});
// The claw comes down on frame 5, at the 19th step, when the hit lands.
const std::vector<std::string> kBossCrabAttackFrames =
    frames("boss_crab_attack_", {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6});
const std::vector<std::string> kBossCrabLeftFrames = frames("boss_crab_left_", {1, 2, 3, 4});
const std::vector<std::string> kBossCrabRightFrames = frames("boss_crab_right_", {1, 2, 3, 4});

std::string rentablePrefix(int level) {
    return std::to_string(level) + "star";
}

// The prefix comes from rentablePrefix: level 2 gives "2star", and with look 1 the path starts
// "rooms/2star_1_", followed by the world.
std::string rentableRoom(std::string_view prefix, int look, std::string_view world) {
    return join({"rooms/", prefix, "_", std::to_string(look), "_", world, ".svg"});
}

std::string hotel(std::string_view world) {
    return join({"hotels/", world, "_hotel.svg"});
}
std::string baseTop(std::string_view world) {
    return join({"hotels/base_top_", world, ".svg"});
}

// Defence art uses the bare number, unlike rentable rooms, which use the "star" form. The two
// prefixes are not interchangeable.
std::string levelPrefix(int level) {
    return std::to_string(level);
}
std::string cannonBase(std::string_view world) {
    return join({"defence/cannon_base_", world, ".svg"});
}

std::string cannonTurret(std::string_view prefix, std::string_view world) {
    return join({"defence/cannon_", prefix, "_", world, ".svg"});
}

std::string laserTurret(std::string_view prefix, std::string_view world) {
    return join({"defence/laser_", prefix, "_", world, ".svg"});
}

std::string mineLauncherTube(std::string_view prefix, std::string_view world) {
    return join({"defence/mine_launcher_", prefix, "_", world, ".svg"});
}

// The cover's art is named "base" and varies by level as well as world, while cannonBase and
// healBase vary by world alone.
std::string mineLauncherCover(std::string_view prefix, std::string_view world) {
    return join({"defence/mine_launcher_base_", prefix, "_", world, ".svg"});
}

std::string healBase(std::string_view world) {
    return join({"defence/heal_base_", world, ".svg"});
}

// The name holds no world, so all worlds share a level's two lamps.
std::string healLamp(std::string_view prefix, bool on) {
    return join({"defence/heal_", prefix, on ? "_on.svg" : "_off.svg"});
}

std::string defenceArt(std::string_view svgName) {
    return join({"defence/", svgName, ".svg"});
}
// Nothing is put between stem and world, so the stem has to end with any separator the name needs:
// "a_" and "b" give "defence/a_b.svg".
std::string oneShotRoom(std::string_view stem, std::string_view world) {
    return join({"defence/", stem, world, ".svg"});
}
std::string healBolt(int n) {
    return join({"defence/heal_bolt_", std::to_string(n), ".svg"});
}
std::string alienBolt(int n) {
    return join({"defence/alien_bolt_", std::to_string(n), ".svg"});
}

// Adds only the folder. The name must already end in ".svg", unlike those given to defenceArt and
// interfaceArt, which add the extension themselves.
std::string bossArt(std::string_view name) {
    return join({"boss/", name});
}
// Returns a bare file name without its folder; pass it through bossArt to get the path.
std::string cloudBossShootFrame(int n) {
    return join({"boss_cloud_shoot_", std::to_string(n), ".svg"});
}

std::string interfaceArt(std::string_view name) {
    return join({"interface/", name, ".svg"});
}
std::string topBar(std::string_view world) {
    return join({"interface/top_bar_", world, ".svg"});
}
std::string moneyBox(std::string_view world) {
    return join({"interface/money_box_", world, ".svg"});
}

// The ipad suffix follows the world directly, so it must bring its own separator, and an empty one
// leaves the plain name. The other functions with an ipad parameter work the same way.
std::string bossHealthBar(std::string_view world, std::string_view ipad) {
    return join({"interface/boss_health_bar_", world, ipad, ".svg"});
}

std::string pauseMenu(std::string_view world) {
    return join({"interface/pause_menu_", world, ".svg"});
}
std::string pauseMenuBg(std::string_view world) {
    return join({"interface/pause_menu_", world, "_bg.svg"});
}
std::string winPanel(std::string_view world) {
    return join({"interface/win_", world, ".svg"});
}
std::string winBg(std::string_view world) {
    return join({"interface/win_", world, "_bg.svg"});
}
std::string levelLockLarge(std::string_view ipad) {
    return join({"interface/level_lock_large", ipad, ".svg"});
}
std::string draftSelector(std::string_view ipad) {
    return join({"interface/draft_selector", ipad, ".svg"});
}

std::string draftBottom(std::string_view world, std::string_view ipad) {
    return join({"interface/draft_bottom_", world, ipad, ".svg"});
}

std::string helpArrow(std::string_view ipad) {
    return join({"interface/help_arrow", ipad, ".svg"});
}

// "help_screen_1" becomes "level_overlay/help_screen_1_ipad.svg". The "_ipad" here is fixed, not a
// choice of suffix.
std::string storyPicture(std::string_view name) {
    return join({"level_overlay/", name, "_ipad.svg"});
}

// Gives picture names, not paths; storyPicture turns each into a path.
std::vector<std::string> storyPictureNames() {
    std::vector<std::string> names;
    for (int n = 1; n <= 13; ++n) {
        names.push_back("help_screen_" + std::to_string(n));
    }
    // Written out because the run has gaps: 2_4, 3_4, 4_4 and 5_3 are not in it, and "end" is no
    // level id.
    for (std::string_view level : {"1_1", "1_2", "1_3", "1_4", "1_5", "2_1", "2_2", "2_3", "2_5", "3_1", "3_2",
                                   "3_3", "3_5", "4_1", "4_2", "4_3", "4_5", "5_1", "5_2", "5_4", "5_5", "end"}) {
        names.push_back(join({"level_overlay_", level}));
    }
    return names;
}

namespace {

// Each world adds one file per level and look, plus its hotel and base top. With 5 levels and 2
// looks that would be 12 files. The empty braces mean that no boxes are named for the file.
void addRoomArt(std::vector<SvgArtFile>& out) {
    for (std::string_view world : kWorldIds) {
        for (int level = 1; level <= kRoomLevels; ++level) {
            for (int look = 1; look <= kRentableLooks; ++look) {
                out.push_back({rentableRoom(rentablePrefix(level), look, world), {}});
            }
        }
        out.push_back({hotel(world), {}});
        out.push_back({baseTop(world), {}});
    }
}

void addDefenceArt(std::vector<SvgArtFile>& out) {
    for (std::string_view world : kWorldIds) {
        out.push_back({cannonBase(world), {}});
        out.push_back({healBase(world), {}});
        for (int level = 1; level <= kRoomLevels; ++level) {
            // Kept in a named string because the four calls below each take a view of it.
            const std::string prefix = levelPrefix(level);
            out.push_back({cannonTurret(prefix, world), {}});
            out.push_back({laserTurret(prefix, world), {}});
            out.push_back({mineLauncherTube(prefix, world), {}});
            out.push_back({mineLauncherCover(prefix, world), {}});
        }
        for (const OneShotArt& art : kOneShotArt) {
            out.push_back({oneShotRoom(art.stem, world), {}});
        }
    }
    // Lamps and bolts have no world in their names, so they are added outside the world loop;
    // inside it they would be listed once per world.
    for (int level = 1; level <= kRoomLevels; ++level) {
        out.push_back({healLamp(levelPrefix(level), true), {}});
        out.push_back({healLamp(levelPrefix(level), false), {}});
    }
    for (int n = 1; n <= kHealBoltFrames; ++n) {
        out.push_back({healBolt(n), {}});
    }
    for (int n = 1; n <= kAlienBoltFrames; ++n) {
        out.push_back({alienBolt(n), {}});
    }
}

// Adds boss files that out does not hold yet, comparing full paths. Each new file goes into out at
// once, so repeats within one list are caught too: the 24 steps of the crab's attack add 6 files.
// A path already present keeps the boxes it has.
void addUnique(std::vector<SvgArtFile>& out, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string path = bossArt(name);
        bool known = false;
        for (const SvgArtFile& file : out) {
            known = known || file.path == path;
        }
        if (!known) {
            out.push_back({path, {}});
        }
    }
}

void addBossArt(std::vector<SvgArtFile>& out) {
    addUnique(out, {kCloudBossIdleFrames.begin(), kCloudBossIdleFrames.end()});
    // Pushed directly because addUnique gives its entries no boxes, and these frames need the
    // mouth box.
    for (int n = 1; n <= kCloudBossShootFrames; ++n) {
        out.push_back({bossArt(cloudBossShootFrame(n)), boxes({box::mouth})});
    }
    for (std::string_view name : {kBomberFrame, kBomb, kSawBossBody, kSaw}) {
        out.push_back({bossArt(name), {}});
    }
    // The loop runs over pointers so that the frame lists are not copied.
    for (const auto* list : {&kDeathStarFrames, &kBossCrabIdleFrames, &kBossCrabAttackFrames, &kBossCrabLeftFrames,
                             &kBossCrabRightFrames}) {
        addUnique(out, *list);
    }
}

// Nothing here removes duplicates, so each file must be added in exactly one place. Art that
// varies by world belongs in the first loop, art that varies by suffix alone in the second, and
// the rest outside both.
void addInterfaceArt(std::vector<SvgArtFile>& out) {
    for (std::string_view world : kWorldIds) {
        out.push_back({topBar(world), boxes({box::pausebutton, box::waveBg, box::moneyslot})});
        out.push_back({moneyBox(world), boxes({box::moneybox, box::dollarbox})});
        // These two vary by both world and suffix, hence the inner loop.
        for (std::string_view ipad : kIpadSuffixes) {
            out.push_back({bossHealthBar(world, ipad), boxes({box::bosshealth})});
            out.push_back({draftBottom(world, ipad), {}});
        }
        out.push_back({pauseMenu(world), boxes({box::closebutton, box::replaybutton, box::levelselectbutton,
                                                box::resume, box::replay, box::menu})});
        out.push_back({pauseMenuBg(world), {}});
        out.push_back({winPanel(world), boxes({box::playbutton, box::replaybutton, box::levelselectbutton})});
        out.push_back({winBg(world), {}});
    }
    out.push_back({interfaceArt(kLossPanel), boxes({box::replaybutton, box::levelselectbutton})});
    out.push_back({interfaceArt(kLossBg), {}});
    for (std::string_view ipad : kIpadSuffixes) {
        out.push_back({levelLockLarge(ipad), {}});
        out.push_back({draftSelector(ipad), boxes({box::title, box::body})});
        out.push_back({helpArrow(ipad), {}});
    }
    out.push_back({interfaceArt(kLevelLock), {}});
    out.push_back({interfaceArt(kBottomBar), {}});
    for (std::string_view name : {kButtonPlay, kButtonDraft, kButtonGear}) {
        out.push_back({interfaceArt(name), boxes({box::textarea})});
    }
    out.push_back({interfaceArt(kButtonAchievement), {}});
    out.push_back({interfaceArt(kButtonBack), boxes({box::buttonback})});
    out.push_back({interfaceArt(kButtonScore), {}});
}

} // namespace

// Builds a new list on every call, in the order rooms, defence, bosses, interface, story pictures.
// A caller that needs it often should keep the result.
std::vector<SvgArtFile> allSvgArt() {
    std::vector<SvgArtFile> out;
    addRoomArt(out);
    addDefenceArt(out);
    addBossArt(out);
    addInterfaceArt(out);
    for (const std::string& name : storyPictureNames()) {
        // The explicit std::string is needed because a string view does not convert to one by
        // itself.
        out.push_back({storyPicture(name), {std::string(box::words)}});
    }
    return out;
}

} // namespace zm::svgart
