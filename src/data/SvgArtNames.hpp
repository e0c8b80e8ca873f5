#pragma once

// The names of every SVG art file the game loads, in one place. Paths are relative to the SVG root
// ("zellMorvo_/assets/svg_assets/"); callers prepend `svg_root`. Standard library only, so the build-time
// art generator shares this table with the game.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zm::svgart {

/// Folder of all SVG art, relative to the bundle root.
inline constexpr std::string_view kSvgRoot = "zellMorvo_/assets/svg_assets/";

/// World ids in world order; every per-world file name ends in one of them.
inline constexpr std::array<std::string_view, 5> kWorldIds{"pink", "blue", "orange", "night", "green"};
/// The two values of the tablet suffix of the screen metrics.
inline constexpr std::array<std::string_view, 2> kIpadSuffixes{"", "_ipad"};
/// Upgrade levels of a room family, and looks per rentable level.
inline constexpr int kRoomLevels = 5;
inline constexpr int kRentableLooks = 4;

/// Named boxes that code reads from the art.
namespace box {
inline constexpr std::string_view textarea = "textarea";
inline constexpr std::string_view pausebutton = "pausebutton";
inline constexpr std::string_view waveBg = "waveBg";
inline constexpr std::string_view moneybox = "moneybox";
/// Where the top bar holds the money box: a layout box, not a button.
inline constexpr std::string_view moneyslot = "moneyslot";
inline constexpr std::string_view dollarbox = "dollarbox";
inline constexpr std::string_view bosshealth = "bosshealth";
inline constexpr std::string_view closebutton = "closebutton";
inline constexpr std::string_view replaybutton = "replaybutton";
inline constexpr std::string_view levelselectbutton = "levelselectbutton";
inline constexpr std::string_view playbutton = "playbutton";
inline constexpr std::string_view resume = "resume";
inline constexpr std::string_view replay = "replay";
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view mouth = "mouth";
inline constexpr std::string_view title = "title";
inline constexpr std::string_view body = "body";
/// The card of a story picture that the title and text lie on.
inline constexpr std::string_view words = "words";
/// The back button's single box; screens call `buttonback_callback` whatever its name.
inline constexpr std::string_view buttonback = "buttonback";
} // namespace box

// Rooms and hotels (drawn at half r_scale: a room spans 120 x 120 units, the hotel 120 x 240).

/// Art prefix of rentable level 1..5: "1star" .. "5star".
std::string rentablePrefix(int level);
/// "rooms/<prefix>_<look>_<world>.svg"; look 1..4.
std::string rentableRoom(std::string_view prefix, int look, std::string_view world);
/// "hotels/<world>_hotel.svg", the root room.
std::string hotel(std::string_view world);
/// "hotels/base_top_<world>.svg", the strip along the ground line.
std::string baseTop(std::string_view world);

// Defence rooms. Turrets, tubes and covers are centred on the room's centre; a turret points up (-y)
// at rotation 0, which the room's aim turns by currentAim + pi.

/// Turret, tube, cover and lamp prefix of level 1..5: "1" .. "5".
std::string levelPrefix(int level);
std::string cannonBase(std::string_view world);
std::string cannonTurret(std::string_view prefix, std::string_view world);
std::string laserTurret(std::string_view prefix, std::string_view world);
std::string mineLauncherTube(std::string_view prefix, std::string_view world);
std::string mineLauncherCover(std::string_view prefix, std::string_view world);
std::string healBase(std::string_view world);
/// "defence/heal_<prefix>_on.svg" or "_off.svg"; the same lamp in every world, drawn at the room's corner.
std::string healLamp(std::string_view prefix, bool on);

/// One-shot rooms: class name and art stem; the file is "defence/<stem><world>.svg".
struct OneShotArt {
    std::string_view className;
    std::string_view stem;
};
inline constexpr std::array<OneShotArt, 5> kOneShotArt{{{"FreezeOneShot", "freeze_room_"},
                                                        {"BulletHaloOneShot", "halo_room_"},
                                                        {"BulletHaloOneShot2", "halo_room_mine_"},
                                                        {"BulletHaloOneShot3", "missile_room_"},
                                                        {"BulletHaloOneShot4", "halo_room_2_"}}};
/// "defence/<svgName>.svg" for an art name without folder and extension ("halo_room_pink").
std::string defenceArt(std::string_view svgName);
/// "defence/<stem><world>.svg".
std::string oneShotRoom(std::string_view stem, std::string_view world);

/// Bolt frames, drawn along +y from their origin and centred across on x = 0.
inline constexpr int kHealBoltFrames = 3;
inline constexpr int kAlienBoltFrames = 5;
std::string healBolt(int n);
std::string alienBolt(int n);

// Bosses. Frame-list entries are names under "boss/"; bossArt() makes the path.

std::string bossArt(std::string_view name);
inline constexpr std::array<std::string_view, 3> kCloudBossIdleFrames{"boss_cloud_1.svg", "boss_cloud_3.svg",
                                                                      "boss_cloud_3.svg"};
inline constexpr int kCloudBossShootFrames = 10;
/// The shoot frame whose "mouth" box sets where minions and bombs leave.
inline constexpr int kCloudBossMouthFrame = 8;
/// "boss_cloud_shoot_<n>.svg", n = 1..10.
std::string cloudBossShootFrame(int n);
inline constexpr std::string_view kBomberFrame = "boss_plane.svg";
inline constexpr std::string_view kBomb = "bomb.svg";
inline constexpr std::string_view kSawBossBody = "boss_saw_1.svg";
inline constexpr std::string_view kSaw = "saw.svg";
/// Frame lists of the SVG-drawn bosses: each entry is one 120 ms step, repeats hold a frame.
extern const std::vector<std::string> kDeathStarFrames;
extern const std::vector<std::string> kBossCrabIdleFrames;
extern const std::vector<std::string> kBossCrabAttackFrames;
extern const std::vector<std::string> kBossCrabLeftFrames;
extern const std::vector<std::string> kBossCrabRightFrames;
/// The crab's box in art units: its frames span exactly this.
inline constexpr double kCrabWidth = 394;
inline constexpr double kCrabHeight = 319;

// Interface panels and buttons.

/// "interface/<name>.svg".
std::string interfaceArt(std::string_view name);
std::string topBar(std::string_view world);
std::string moneyBox(std::string_view world);
std::string bossHealthBar(std::string_view world, std::string_view ipad);
std::string pauseMenu(std::string_view world);
std::string pauseMenuBg(std::string_view world);
std::string winPanel(std::string_view world);
std::string winBg(std::string_view world);
inline constexpr std::string_view kLossPanel = "loss_blue";
inline constexpr std::string_view kLossBg = "loss_blue_bg";
std::string levelLockLarge(std::string_view ipad);
std::string draftSelector(std::string_view ipad);
std::string draftBottom(std::string_view world, std::string_view ipad);
std::string helpArrow(std::string_view ipad);
inline constexpr std::string_view kLevelLock = "level_lock";
inline constexpr std::string_view kBottomBar = "bottom_bar";
/// Faces of the SVG buttons (names as FancyButton takes them, without folder and extension).
inline constexpr std::string_view kButtonPlay = "button_play";
inline constexpr std::string_view kButtonDraft = "button_draft";
inline constexpr std::string_view kButtonGear = "button_gear";
inline constexpr std::string_view kButtonAchievement = "button_achievement";
inline constexpr std::string_view kButtonBack = "button_back";
inline constexpr std::string_view kButtonScore = "button_score";

// Story-card pictures, always the tablet variant, drawn for 768 x 1024.

/// "level_overlay/<name>_ipad.svg".
std::string storyPicture(std::string_view name);
/// Every picture name the story cards list.
std::vector<std::string> storyPictureNames();

/// One art file and the named boxes its users read.
struct SvgArtFile {
    std::string path;
    std::vector<std::string> boxes;
};
/// Every SVG file the game can load, with its required boxes.
std::vector<SvgArtFile> allSvgArt();

} // namespace zm::svgart
