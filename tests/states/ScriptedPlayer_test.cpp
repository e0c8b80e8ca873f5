#include "data/GameData.hpp"
#include "enemy_data/Enemy.hpp"
#include "objects/MoneyController.hpp"
#include "room_types/RoomRegistry.hpp"
#include "room_types/RoomRoot.hpp"
#include "states/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

/// Plays one level to its end; true when it is won.
bool playLevel(const std::string& level, RoomChoice rooms = {}) {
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

} // namespace
} // namespace zm
