// Opens the level selection of one world, or the high-score screen of one of its levels, in a window of the
// given size and writes the last frame as a PNG:
//   zm_menushot <bundle dir> <levels|highscores> <world 1-5> <width>x<height> <output png> [rows]
// The player has best scores on the world's second and third levels and last played the second. The high-score
// screen reads its rows from a stand-in connected platform that answers every request with `rows` made-up rows
// (12 by default). Runs the game's own start-up and frame loop with a fixed step and no audio; needs a display
// (run it under xvfb-run -a) and the built atlases. Nothing is saved.

#include "LevelRig.hpp"
#include "core/Core.hpp"
#include "core/Runtime.hpp"
#include "core/WrapperState.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "engine/Host.hpp"
#include "engine/Platform.hpp"
#include "engine/SdlBackend.hpp"
#include "engine/quibGraphics.hpp"
#include "engine/quibRenderer.hpp"
#include "models/PlayerModel.hpp"
#include "states/LevelSelectState.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zm;

constexpr long kOpenAtFrame = 10;
constexpr long kShownFrames = 150; // slides and fades have settled by then

/// Connected, with made-up rows for every page asked for, delivered at the next frame.
class ShowcasePlatform final : public Platform {
public:
    explicit ShowcasePlatform(int rows) : rows_(rows) {}
    bool isSteamConnected() const override { return true; }
    void runCallbacks() override {
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& [firstRank, done] : waiting) {
            done(page(firstRank));
        }
    }
    void getScores(std::string_view, LeaderboardMode, int firstRank, RowsDone done) override {
        waiting_.emplace_back(firstRank, std::move(done));
    }

private:
    std::vector<LeaderboardRow> page(int firstRank) const {
        static const char* const names[] = {"Marigold", "tower_of_ten",   "Quill",    "BellhopBob",
                                            "x",        "Nightporter",    "rooftops", "Lobby Lou",
                                            "Ada",      "penthouse_pete", "Juniper",  "Wren"};
        std::vector<LeaderboardRow> rows;
        for (int i = 0; i < rows_; ++i) {
            rows.push_back({firstRank + i, names[i % 12], 98765 - 731LL * (firstRank + i)});
        }
        return rows;
    }
    int rows_;
    std::vector<std::pair<int, RowsDone>> waiting_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 7) {
        std::fprintf(stderr, "usage: zm_menushot <bundle dir> <levels|highscores> <world 1-5> <width>x<height> "
                             "<output png> [rows]\n");
        return 2;
    }
    const std::string which = argv[2];
    const int worldNumber = std::atoi(argv[3]);
    int width = 0;
    int height = 0;
    if ((which != "levels" && which != "highscores") || std::sscanf(argv[4], "%dx%d", &width, &height) != 2 ||
        width <= 0 || height <= 0) {
        std::fprintf(stderr, "zm_menushot: bad screen '%s' or size '%s'\n", argv[2], argv[4]);
        return 2;
    }
    CoreOptions core = toolCoreOptions(std::string(argv[1]) + "/");
    core.platform = std::make_shared<ShowcasePlatform>(argc == 7 ? std::atoi(argv[6]) : 12);
    core.titleScreen = [worldNumber] {
        Runtime& rt = zm::rt();
        rt.player = std::make_shared<PlayerModel>();
        const World* world = rt.data->worlds.atPosition(worldNumber);
        if (!world) {
            std::fprintf(stderr, "zm_menushot: there is no world %d\n", worldNumber);
            return std::shared_ptr<SceneNode>(std::make_shared<Group>());
        }
        rt.player->currentWorld = world;
        for (std::size_t i = 1; i < world->levels.size() && i < 3; ++i) {
            auto level = LevelRecord::load(rt.bundleRoot, world->levels[i]);
            if (level) {
                rt.player->highscores.set(level.value->filename, 1234 * static_cast<long long>(i));
                if (i == 1) {
                    rt.player->lastLevel = level.value->filename;
                }
            }
        }
        return std::shared_ptr<SceneNode>(LevelSelectState::create(nullptr));
    };

    auto started = startInWindow("zm_menushot", {"menus", width, height, false, false}, std::move(core));
    if (!started) {
        return 1;
    }
    auto& graphics = started->graphics;
    auto& game = started->core;
    if (which == "highscores") {
        game->runtime().runningCoroutines.add([&game] {
            if (game->frame() < kOpenAtFrame) {
                return false;
            }
            if (auto levels = std::dynamic_pointer_cast<LevelSelectState>(rt().mainState->substate)) {
                levels->openLeaderboard();
            }
            return true;
        });
    }
    HostOptions host;
    host.frames = kOpenAtFrame + kShownFrames;
    host.paced = false;
    host.screenshot = argv[5];
    return runHost(*graphics, *game->runtime().render, *game, host);
}
