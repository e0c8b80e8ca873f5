// Writes every SVG picture of the game into a bundle folder:
//   zm_svgart <output svg_assets folder> [<committed svg_assets folder>]
// The set of files is the game's own name table; the build fails when a name has no picture. Drawn files that
// the table no longer names are removed from the output, unless the committed bundle holds them.

#include "Art.hpp"
#include "data/SvgArtNames.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace zm;
namespace fs = std::filesystem;

using Painter = std::function<art::Canvas()>;

// Maps each output path to a closure that draws its picture. Nothing is painted here, which lets
// main compare the paths with the name table before any file is written. Assigning through the map
// means that a path built twice keeps the later painter.
std::map<std::string, Painter> painters() {
    std::map<std::string, Painter> out;
    for (std::string_view world : svgart::kWorldIds) {
        // The closures hold p by reference and run after this function has returned, so
        // art::palette has to return a reference to an object that outlives the call.
        const art::Palette& p = art::palette(world);
        for (int level = 1; level <= svgart::kRoomLevels; ++level) {
            const std::string prefix = svgart::levelPrefix(level);
            for (int look = 1; look <= svgart::kRentableLooks; ++look) {
                // level and look are captured by value because the loop variables are gone by the
                // time the closure runs.
                out[svgart::rentableRoom(svgart::rentablePrefix(level), look, world)] = [&p, level, look] {
                    return art::rentableRoom(p, level, look);
                };
            }
            out[svgart::cannonTurret(prefix, world)] = [&p, level] { return art::cannonTurret(p, level); };
            out[svgart::laserTurret(prefix, world)] = [&p, level] { return art::laserTurret(p, level); };
            out[svgart::mineLauncherTube(prefix, world)] = [&p, level] { return art::mineTube(p, level); };
            out[svgart::mineLauncherCover(prefix, world)] = [&p, level] { return art::mineCover(p, level); };
        }
        out[svgart::hotel(world)] = [&p] { return art::hotel(p); };
        out[svgart::baseTop(world)] = [&p] { return art::baseTop(p); };
        out[svgart::cannonBase(world)] = [&p] { return art::cannonBase(p); };
        out[svgart::healBase(world)] = [&p] { return art::healBase(p); };
        for (const svgart::OneShotArt& shot : svgart::kOneShotArt) {
            // Copies the stem into the closure instead of referring to the loop's variable.
            out[svgart::oneShotRoom(shot.stem, world)] = [&p, stem = shot.stem] { return art::oneShotRoom(p, stem); };
        }
        out[svgart::topBar(world)] = [&p] { return art::topBar(p); };
        out[svgart::moneyBox(world)] = [&p] { return art::moneyBox(p); };
        out[svgart::pauseMenu(world)] = [&p] { return art::pauseMenu(p); };
        out[svgart::pauseMenuBg(world)] = [&p] { return art::pauseMenuBg(p); };
        out[svgart::winPanel(world)] = [&p] { return art::winPanel(p); };
        out[svgart::winBg(world)] = [&p] { return art::winBg(p); };
        for (std::string_view ipad : svgart::kIpadSuffixes) {
            // One suffix yields both the file name and the flag: an empty suffix draws the version
            // with tablet false.
            const bool tablet = !ipad.empty();
            out[svgart::bossHealthBar(world, ipad)] = [&p, tablet] { return art::bossHealthBar(p, tablet); };
            out[svgart::draftBottom(world, ipad)] = [&p, tablet] { return art::draftBottom(p, tablet); };
        }
    }
    // Lamps and bolts take no palette, so they sit outside the world loop and are made once.
    for (int level = 1; level <= svgart::kRoomLevels; ++level) {
        for (bool on : {true, false}) {
            out[svgart::healLamp(svgart::levelPrefix(level), on)] = [level, on] { return art::healLamp(level, on); };
        }
    }
    for (int n = 1; n <= svgart::kHealBoltFrames; ++n) {
        out[svgart::healBolt(n)] = [n] { return art::healBolt(n); };
    }
    for (int n = 1; n <= svgart::kAlienBoltFrames; ++n) {
        out[svgart::alienBolt(n)] = [n] { return art::alienBolt(n); };
    }

    out[svgart::bossArt("boss_cloud_1.svg")] = [] { return art::cloudBoss(1); };
    out[svgart::bossArt("boss_cloud_3.svg")] = [] { return art::cloudBoss(3); };
    for (int n = 1; n <= svgart::kCloudBossShootFrames; ++n) {
        out[svgart::bossArt(svgart::cloudBossShootFrame(n))] = [n] { return art::cloudBossShoot(n); };
    }
    out[svgart::bossArt(svgart::kBomberFrame)] = [] { return art::bomberPlane(); };
    out[svgart::bossArt(svgart::kBomb)] = [] { return art::bomb(); };
    out[svgart::bossArt(svgart::kSawBossBody)] = [] { return art::sawBossBody(); };
    out[svgart::bossArt(svgart::kSaw)] = [] { return art::saw(); };
    // Boss frame lists: a frame's number in its file name is its pose.
    const std::pair<const std::vector<std::string>*, std::string_view> lists[] = {
        {&svgart::kDeathStarFrames, "star"},
        {&svgart::kBossCrabIdleFrames, "idle"},
        {&svgart::kBossCrabAttackFrames, "attack"},
        {&svgart::kBossCrabLeftFrames, "left"},
        {&svgart::kBossCrabRightFrames, "right"}};
    for (const auto& [list, pose] : lists) {
        for (const std::string& name : *list) {
            // Takes what follows the last underscore, and std::stoi stops at the first character
            // that is not a digit, so an ending of _12.svg gives 12. It throws if no number stands
            // there.
            const int n = std::stoi(name.substr(name.rfind('_') + 1));
            // pose is a structured binding, so the initialiser makes an ordinary copy of it for
            // the closure.
            out[svgart::bossArt(name)] = [pose = pose, n] {
                // Only the star tag goes to deathStar; the other four are passed on as the crab's
                // pose.
                return pose == "star" ? art::deathStar(n) : art::crab(pose, n);
            };
        }
    }

    out[svgart::interfaceArt(svgart::kLossPanel)] = [] { return art::lossPanel(); };
    out[svgart::interfaceArt(svgart::kLossBg)] = [] { return art::lossBg(); };
    out[svgart::interfaceArt(svgart::kLevelLock)] = [] { return art::levelLock(); };
    out[svgart::interfaceArt(svgart::kBottomBar)] = [] { return art::bottomBar(); };
    for (std::string_view ipad : svgart::kIpadSuffixes) {
        const bool tablet = !ipad.empty();
        out[svgart::levelLockLarge(ipad)] = [tablet] { return art::levelLockLarge(tablet); };
        out[svgart::draftSelector(ipad)] = [tablet] { return art::draftSelector(tablet); };
        out[svgart::helpArrow(ipad)] = [tablet] { return art::helpArrow(tablet); };
    }
    for (std::string_view name : {svgart::kButtonPlay, svgart::kButtonDraft, svgart::kButtonGear,
                                  svgart::kButtonAchievement, svgart::kButtonBack, svgart::kButtonScore}) {
        out[svgart::interfaceArt(name)] = [name] { return art::button(name); };
    }
    for (const std::string& name : svgart::storyPictureNames()) {
        // name is a std::string here, so the closure owns a copy and does not depend on the list
        // it came from.
        out[svgart::storyPicture(name)] = [name] { return art::storyPicture(name); };
    }
    return out;
}

} // namespace

// Returns 2 for a wrong argument count, 1 when a picture is absent or a file cannot be written,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: zm_svgart <svg_assets folder> [<committed svg_assets folder>]\n";
        return 2;
    }
    const fs::path root = argv[1];
    // Stays empty without a second argument, which the clean-up below reads as no committed
    // bundle.
    const fs::path committed = argc == 3 ? fs::path(argv[2]) : fs::path();
    const std::map<std::string, Painter> all = painters();
    int missing = 0;
    // Goes through the whole table before giving up, so one run reports each name without a
    // painter. The check is one-way: a painter whose path is not in the table is still drawn.
    for (const svgart::SvgArtFile& file : svgart::allSvgArt()) {
        if (!all.contains(file.path)) {
            std::cerr << "zm_svgart: no picture for " << file.path << "\n";
            ++missing;
        }
    }
    if (missing > 0) {
        // Leaves before the first write, so the output folder is untouched when a picture is
        // absent.
        return 1;
    }
    for (const auto& [path, paint] : all) {
        const fs::path target = root / path;
        fs::create_directories(target.parent_path());
        // Binary mode stops Windows from turning line ends into two characters, so the bytes are
        // the same on each platform.
        std::ofstream out(target, std::ios::binary);
        out << paint().svg();
        // A failed open also ends up here, since it leaves the stream in a failed state and the
        // write does nothing. Files written earlier in the loop stay.
        if (!out) {
            std::cerr << "zm_svgart: cannot write " << target << "\n";
            return 1;
        }
    }
    // Paths are gathered first and removed afterwards, because deleting entries while the iterator
    // walks the folder could disturb the walk.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // generic_string uses forward slashes on each platform, so the text can match the map's
        // keys on Windows too.
        const std::string path = fs::relative(entry.path(), root).generic_string();
        // A file goes when no painter has its path and the committed folder, if given, does not
        // hold it. The extension is not looked at, so any other regular file under the root is
        // removed as well; folders stay, even when they end up empty.
        if (entry.is_regular_file() && !all.contains(path) && (committed.empty() || !fs::exists(committed / path))) {
            stale.push_back(entry.path());
        }
    }
    for (const fs::path& path : stale) {
        fs::remove(path);
    }
    return 0;
}
