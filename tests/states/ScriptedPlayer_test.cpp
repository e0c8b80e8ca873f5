#include "data/GameData.hpp"
#include "enemy_data/Enemy.hpp"
#include "objects/MoneyController.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zm {
namespace {

/// The room classes a scripted player buys: two guns, then one rentable room, over again.
struct RoomChoice {
    const char* gun = "RoomShooter";
    const char* rentable = "RoomRentable";
};

/// A player who starts the waves, then buys a gun room whenever the money allows, up to a small tower: each
/// one on top of the tower, alternating left and right of the hotel's column.
class ScriptedPlayer {
public:
    static constexpr int kMaxRooms = 10;

    ScriptedPlayer(PlayState& play, RoomChoice rooms) : play_(play), rooms_(rooms) {}

    void act() {
        if (built_ >= kMaxRooms) {
            return;
        }
        const char* type = built_ % 3 == 2 ? rooms_.rentable : rooms_.gun;
        const double cost = rt().data->settings.find(std::string(findRoomClass(type)->settingName) + "cost").value();
        if (play_.moneyController->getAmount() < cost) {
            return;
        }
        const auto box = play_.getTowerLimits();
        if (!box) {
            return;
        }
        const double side = play_.rootRoom->w;
        const double column = (box->minX + box->maxX) / 2.0 - side / 2.0 + (built_ % 2 == 0 ? -side : side);
        const auto place = play_.findPlacement(column, box->minY, side, side);
        if (!place) {
            return;
        }
        play_.buildRoom(makeRoom(type, place->x, place->y, &play_), place->parent);
        play_.moneyController->setAmount(play_.moneyController->getAmount() - cost);
        ++built_;
    }

private:
    PlayState& play_;
    RoomChoice rooms_;
    int built_ = 0;
};

/// Sends of that selector to the audio patch during the run.
int sends(const test::LevelRun& run, std::string_view selector) {
    int n = 0;
    for (const auto& message : run.pd->messages()) {
        n += !message.list.empty() && message.list.front().asSymbol() == selector;
    }
    return n;
}

/// Plays one level to its end; true when it is won (and, when a boss's death is named, once it was heard).
bool playLevel(const std::string& level, RoomChoice rooms = {}, std::string_view bossKill = {}) {
    test::LevelRun run(level);
    EXPECT_TRUE(run.play()) << level;
    const auto play = run.play();
    play->waveController->startWaves();
    ScriptedPlayer player(*play, rooms);
    while (play->rootRoom->alive && !play->over && run.core->frame() < test::LevelRun::kMaxFrames) {
        player.act();
        run.frame(false);
    }
    std::printf("level %s: %s after %.0f s\n", level.c_str(), play->over ? "won" : "lost", run.seconds());
    if (!bossKill.empty()) {
        EXPECT_EQ(sends(run, bossKill), 1) << level;
    }
    return play->over;
}

TEST(ScriptedPlayer, GunRoomsBoughtAsTheMoneyAllowsWinTheFirstLevels) {
    for (const char* level : {"1_0", "1_1", "1_2"}) { // 1_2 brings the first children
        EXPECT_TRUE(playLevel(level)) << level;
    }
}

// A tower of the level's own guns outlasts the saw boss's rams and shoots it down.
TEST(ScriptedPlayer, GunsOfTheOfferedLevelBeatTheSawBoss) {
    EXPECT_TRUE(playLevel("3_5", {.gun = "RoomShooter3", .rentable = "RoomRentable3"}));
}

// The last boss of three worlds, each beaten by a tower of guns and rentable rooms that its level offers.
TEST(ScriptedPlayer, GunsOfTheOfferedLevelBeatTheCloudBomberAndBeamBosses) {
    struct BossLevel {
        const char* level;
        RoomChoice rooms;
        const char* bossKill;
    };
    const std::vector<BossLevel> levels{
        {"1_5", {.gun = "RoomShooter", .rentable = "RoomRentable"}, "cloud_boss_kill"},
        {"4_5", {.gun = "RoomShooter4", .rentable = "RoomRentable4"}, "cloud_boss_kill"},
        {"5_5", {.gun = "RoomShooter5", .rentable = "RoomRentable5"}, "alien_boss_kill"},
    };
    for (const auto& [level, rooms, bossKill] : levels) {
        EXPECT_TRUE(playLevel(level, rooms, bossKill)) << level;
    }
}

} // namespace
} // namespace zm
