// Renders sets of the bundle's SVG art through the game's own loader and SDL backend into contact-sheet PNGs,
// so the art can be looked at as the game draws it:
//   zm_svgsheet <bundle dir> <output dir>
// Needs a display (run it under xvfb-run -a). The tiles atlas is stood in for by a small texture of its own
// with the three sprites the art uses, so the sheets do not wait for the atlas build.

#include "core/Runtime.hpp"
#include "core/SvgLoader.hpp"
#include "data/SvgArtNames.hpp"
#include "engine/DrawBackend.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibRenderer.hpp"
#include "engine/quibSprite.hpp"
#include "engine/quibSpriteSheet.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace zm;
namespace sa = zm::svgart;

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

// White square, hard circle and soft circle, premultiplied ARGB.
std::shared_ptr<quibSpriteSheet> standInTiles() {
    TextureImage image{192, 64, std::vector<std::uint32_t>(192 * 64, 0)};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 192; ++x) {
            const double dx = (x % 64) + 0.5 - 32, dy = y + 0.5 - 32, d = std::hypot(dx, dy);
            // Each sprite keeps clear of its neighbours, so filtering never bleeds one into the next.
            double a = (x >= 4 && x < 60 && y >= 4 && y < 60) ? 1.0 : 0.0;
            if (x >= 64) {
                a = std::clamp(32.0 - d, 0.0, 1.0);
            }
            if (x >= 128) {
                a = std::clamp(1.0 - d / 32.0, 0.0, 1.0);
            }
            const auto v = static_cast<std::uint32_t>(std::lround(a * 255));
            image.pixels[y * 192 + x] = v << 24 | v << 16 | v << 8 | v;
        }
    }
    auto sheet = std::make_shared<quibSpriteSheet>(3, 200000);
    sheet->setTextureImage(std::move(image));
    sheet->setupTexture();
    sheet->setBlendMode(1);
    auto& sprites = rt().sprites["tiles"];
    const char* names[] = {"white.png", "circle.png", "circleBlur.png"};
    for (int i = 0; i < 3; ++i) {
        auto sprite = std::make_shared<quibSprite>();
        sprite->setFrame({i * 64.0 + (i == 0 ? 8 : 0), i == 0 ? 8.0 : 0.0, i == 0 ? 48.0 : 64.0, i == 0 ? 48.0 : 64.0},
                         64, 64);
        sprites[names[i]] = sprite;
    }
    rt().sheets["tiles"] = sheet;
    return sheet;
}

// One cell of a sheet: several pieces of art drawn over each other at offsets, scaled together to fit.
struct Piece {
    std::string path; ///< art under the SVG root; empty for a plain rectangle of size w x h in colour
    double x = 0, y = 0, rotation = 0;
    double w = 0, h = 0;
    quibColor color{255, 255, 255, 255};
};

// A plain rectangle as a one-quad group, for what the game draws without art (sky, ground, buttons).
std::shared_ptr<ObjectGroup> plainRect(const Piece& piece) {
    SvgArt art;
    art.quads.push_back({SvgSprite::white, {{0, 0}, {piece.w, 0}, {0, piece.h}, {piece.w, piece.h}}, piece.color});
    auto group = std::make_shared<ObjectGroup>();
    fillObjectGroup(*group, std::move(art));
    return group;
}
using Cell = std::vector<Piece>;

struct Bounds {
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
};

void drawSheet(DrawBackend& backend, quibRenderer& renderer, quibSpriteSheet& tiles, const std::vector<Cell>& cells,
               int columns, const std::string& out) {
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const double cellW = static_cast<double>(kWidth) / columns, cellH = static_cast<double>(kHeight) / rows;
    tiles.clear();
    std::vector<std::shared_ptr<ObjectGroup>> keep;
    for (size_t i = 0; i < cells.size(); ++i) {
        std::vector<std::shared_ptr<ObjectGroup>> arts;
        Bounds b;
        for (const Piece& piece : cells[i]) {
            auto art = piece.path.empty() ? plainRect(piece) : SvgLoader(std::string(sa::kSvgRoot) + piece.path, false);
            if (!art) {
                continue;
            }
            art->rotate(piece.rotation);
            art->translate(piece.x, piece.y);
            b.minX = std::min(b.minX, art->getMinX()), b.maxX = std::max(b.maxX, art->getMaxX());
            b.minY = std::min(b.minY, art->getMinY()), b.maxY = std::max(b.maxY, art->getMaxY());
            arts.push_back(art);
        }
        const double k = std::min((cellW - 12) / (b.maxX - b.minX), (cellH - 12) / (b.maxY - b.minY));
        const double ox = (i % columns) * cellW + (cellW - (b.maxX - b.minX) * k) / 2 - b.minX * k;
        const double oy = (i / columns) * cellH + (cellH - (b.maxY - b.minY) * k) / 2 - b.minY * k;
        for (const auto& art : arts) {
            art->scale(k, k);
            art->setPosition(ox, oy);
            art->draw(0, 0, 1);
            keep.push_back(art);
        }
    }
    backend.beginFrame(quibColor{150, 156, 166, 255});
    renderer.render(backend);
    FrameImage image;
    std::string error;
    if (!backend.readPixels(image) || !saveFrameImagePng(image, out, &error)) {
        std::fprintf(stderr, "zm_svgsheet: cannot save %s %s\n", out.c_str(), error.c_str());
    }
    backend.endFrame();
}

Cell one(const std::string& path) {
    return {{path}};
}

// A room as the game shows it: the base at its corner, turret, tube and cover at the centre, pointing up-left.
Cell gunRoom(const std::string& base, const std::string& turret) {
    return {{base}, {turret, 60, 60, -std::numbers::pi / 5}};
}

std::vector<Cell> worldRooms(std::string_view world) {
    std::vector<Cell> cells{one(sa::hotel(world))};
    for (int level = 1; level <= sa::kRoomLevels; ++level) {
        cells.push_back(one(sa::rentableRoom(sa::rentablePrefix(level), 1 + level % sa::kRentableLooks, world)));
    }
    for (int level = 1; level <= sa::kRoomLevels; ++level) {
        const std::string prefix = sa::levelPrefix(level);
        cells.push_back(gunRoom(sa::cannonBase(world), sa::cannonTurret(prefix, world)));
        cells.push_back(gunRoom(sa::cannonBase(world), sa::laserTurret(prefix, world)));
        Cell mine = gunRoom(sa::cannonBase(world), sa::mineLauncherTube(prefix, world));
        mine.push_back({sa::mineLauncherCover(prefix, world), 60, 60});
        cells.push_back(mine);
        cells.push_back({{sa::healBase(world)}, {sa::healLamp(prefix, level % 2 == 1)}});
    }
    for (const sa::OneShotArt& shot : sa::kOneShotArt) {
        cells.push_back(one(sa::oneShotRoom(shot.stem, world)));
    }
    return cells;
}

std::vector<Cell> hotels() {
    std::vector<Cell> cells;
    for (std::string_view world : sa::kWorldIds) {
        cells.push_back(one(sa::hotel(world)));
    }
    for (std::string_view world : sa::kWorldIds) {
        cells.push_back(one(sa::baseTop(world)));
    }
    return cells;
}

// A built tower of one world standing on its ground strip: rooms hang off the hotel's sides and top, as in play.
Cell tower(std::string_view world) {
    const std::string prefix = sa::levelPrefix(3);
    Cell cell;
    cell.push_back({sa::baseTop(world), -260, 250});
    cell.push_back({sa::hotel(world), 0, 0});
    const std::pair<double, double> rentables[] = {{-120, 120}, {120, 0}, {0, -120}, {-240, 120}, {120, -120}};
    int look = 1;
    for (const auto& [x, y] : rentables) {
        cell.push_back({sa::rentableRoom(sa::rentablePrefix(look), 1 + look % sa::kRentableLooks, world), x, y});
        ++look;
    }
    cell.push_back({sa::cannonBase(world), -120, 0});
    cell.push_back({sa::cannonTurret(prefix, world), -60, 60, -0.8});
    cell.push_back({sa::healBase(world), 120, 120});
    cell.push_back({sa::healLamp(prefix, true), 120, 120});
    cell.push_back({sa::cannonBase(world), 0, -240});
    cell.push_back({sa::mineLauncherTube(prefix, world), 60, -180, 0.6});
    cell.push_back({sa::mineLauncherCover(prefix, world), 60, -180});
    cell.push_back({sa::cannonBase(world), 120, -240});
    cell.push_back({sa::laserTurret("5", world), 180, -180, 0.9});
    cell.push_back({sa::oneShotRoom("missile_room_", world), -120, -120});
    return cell;
}

// A phone screen of 640 x 960 art units (r_scale 2) in play, laid out as the play screen places its art:
// top bar at 20 pixels, money box from the bottom, the hotel on the ground line, the build buttons below.
Cell playScreen(std::string_view world, std::string_view ipad) {
    const double W = 640, H = ipad.empty() ? 960 : 480;
    const quibColor sky{200, 230, 240}, ground{120, 110, 100};
    Cell cell{{"", 0, 0, 0, W, H, sky}, {"", 0, H, 0, W, 60, ground}, {sa::baseTop(world), 0, H + 10}};
    cell.push_back({sa::hotel(world), W / 2 - 60, H - 240});
    cell.push_back({sa::rentableRoom("2star", 1, world), W / 2 - 180, H - 120});
    cell.push_back({sa::cannonBase(world), W / 2 + 60, H - 120});
    cell.push_back({sa::cannonTurret("2", world), W / 2 + 120, H - 60, 0.7});
    cell.push_back({sa::topBar(world), (W - 600) / 2, 20});
    cell.push_back({sa::bossHealthBar(world, ipad), (W - (ipad.empty() ? 440 : 380)) / 2, 0});
    cell.push_back({sa::moneyBox(world), W - 220, H - 250 + 50});
    for (int i = 0; i < 4; ++i) {
        const double c = W / 4;
        cell.push_back({"", c * (i + 1) - c / 2 - 50, H - 120, 0, 100, 100, quibColor{255, 255, 255}});
    }
    return cell;
}

std::vector<Cell> playScreens() {
    std::vector<Cell> cells;
    for (std::string_view world : sa::kWorldIds) {
        cells.push_back(playScreen(world, ""));
    }
    cells.push_back(playScreen("night", "_ipad"));
    return cells;
}

std::vector<Cell> towers() {
    std::vector<Cell> cells;
    for (std::string_view world : sa::kWorldIds) {
        cells.push_back(tower(world));
    }
    return cells;
}

std::vector<Cell> bosses() {
    std::vector<Cell> cells{
        one(sa::bossArt("boss_cloud_1.svg")),
        one(sa::bossArt(sa::cloudBossShootFrame(8))),
        one(sa::bossArt(std::string(sa::kBomberFrame))),
        {{sa::bossArt(std::string(sa::kSaw)), 218, 110}, {sa::bossArt(std::string(sa::kSawBossBody))}},
        one(sa::bossArt(sa::kDeathStarFrames.back())),
        one(sa::bossArt(std::string(sa::kBomb)))};
    for (const char* frame :
         {"boss_crab_idle_1.svg", "boss_crab_attack_4.svg", "boss_crab_attack_5.svg", "boss_crab_left_1.svg"}) {
        cells.push_back(one(sa::bossArt(frame)));
    }
    for (int n = 1; n <= sa::kHealBoltFrames; ++n) {
        cells.push_back(one(sa::healBolt(n)));
    }
    for (int n = 1; n <= sa::kAlienBoltFrames; ++n) {
        cells.push_back(one(sa::alienBolt(n)));
    }
    return cells;
}

std::vector<Cell> panels(std::string_view world) {
    std::vector<Cell> cells{{{sa::pauseMenuBg(world)}, {sa::pauseMenu(world), 40, 0}},
                            {{sa::winBg(world)}, {sa::winPanel(world), 84, 0}},
                            {{sa::interfaceArt(sa::kLossBg)}, {sa::interfaceArt(sa::kLossPanel), 84, 0}},
                            {{sa::topBar(world)}, {sa::moneyBox(world), 380, 120}, {sa::bossHealthBar(world, "")}},
                            one(sa::draftSelector("")),
                            one(sa::levelLockLarge("_ipad"))};
    for (std::string_view name :
         {sa::kButtonPlay, sa::kButtonDraft, sa::kButtonGear, sa::kButtonAchievement, sa::kButtonBack}) {
        cells.push_back(one(sa::interfaceArt(name)));
    }
    cells.push_back({{sa::interfaceArt(sa::kButtonDraft)}, {sa::interfaceArt(sa::kButtonScore)}});
    return cells;
}

std::vector<Cell> story(int from, int count) {
    const std::vector<std::string> names = sa::storyPictureNames();
    std::vector<Cell> cells;
    for (int i = from; i < std::min<int>(from + count, static_cast<int>(names.size())); ++i) {
        cells.push_back(one(sa::storyPicture(names[i])));
    }
    return cells;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zm_svgsheet <bundle dir> <output dir>\n");
        return 2;
    }
    Runtime runtime;
    runtime.bundleRoot = std::string(argv[1]) + "/";
    runtime.screen.r_scale = 2;
    RuntimeScope scope(runtime);
    std::string error;
    auto backend = SdlBackend::open({"svg sheets", kWidth, kHeight, false, false}, &error);
    if (!backend) {
        std::fprintf(stderr, "zm_svgsheet: no window: %s\n", error.c_str());
        return 1;
    }
    const auto tiles = standInTiles();
    quibRenderer renderer;
    renderer.setSpriteSheet(tiles);
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    const auto sheet = [&](const std::vector<Cell>& cells, int columns, const std::string& name) {
        drawSheet(*backend, renderer, *tiles, cells, columns, (out / (name + ".png")).string());
    };
    for (std::string_view world : sa::kWorldIds) {
        sheet(worldRooms(world), 8, "rooms_" + std::string(world));
        sheet(panels(world), 6, "panels_" + std::string(world));
    }
    sheet(hotels(), 5, "hotels");
    sheet(towers(), 5, "towers");
    sheet(playScreens(), 6, "play_screens");
    sheet(bosses(), 6, "bosses");
    sheet(story(0, 13), 7, "story_help");
    sheet(story(13, 22), 8, "story_cards");
    return 0;
}
