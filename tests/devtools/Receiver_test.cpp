// The remote control of a developer build, driven by real datagrams over loopback to a game run as main() runs it.

#include "devtools/Receiver.hpp"

#include "core/Runtime.hpp"
#include "data/GameData.hpp"
#include "data/LevelRecord.hpp"
#include "devtools/Shortcuts.hpp"
#include "enemy_data/WoodBossEnemy.hpp"
#include "models/PlayerModel.hpp"
#include "room_types/Room.hpp"
#include "states/DraftState.hpp"
#include "states/GameRun.hpp"
#include "states/PauseState.hpp"
#include "states/PlayState.hpp"
#include "states/SoundTestState.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace zm {
namespace {

// Plays a whole game that has a Receiver as its remote control. send() and eval() merely put a
// datagram on the socket; the effect comes when frame() runs the game and the installed callback
// calls Receiver::update(). A test therefore sends first, runs a frame, and then looks at the
// screen or the captured text.
class ReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Receiver is made while the game is being built, and with port 0 its real port has to
        // be asked for through port(). The callback holds its own shared_ptr, so the Receiver
        // stays alive as long as either the game's callback or the fixture needs it.
        game = std::make_unique<test::GameRun>("", 800, 600, [this](CoreOptions& options) {
            options.remoteControl = [this](Runtime&) {
                receiver = std::make_shared<Receiver>(0, printListener.port());
                return [r = receiver] { r->update(); };
            };
        });
        // A fatal failure in SetUp skips the test body, so the tests can use receiver without
        // checking it again.
        ASSERT_TRUE(receiver && receiver->isOpen());
        // The start needs two frames before the title screen is the current one.
        game->frame();
        game->frame();
        ASSERT_TRUE(game->currentAs<TitleScreenState>());
    }

    // The ASSERT leaves just this helper when sending fails. The test goes on, with the failure
    // recorded.
    void send(const std::string& address, const std::vector<std::string>& args) {
        ASSERT_TRUE(sender.sendTo(receiver->port(), encodeOsc(address, args)));
    }
    void eval(const std::string& script) { send("/eval", {script}); }
    /// One frame; what it printed.
    std::string frame() {
        ::testing::internal::CaptureStdout();
        // Stdout is captured around this one frame, so text from earlier frames cannot satisfy a
        // later check.
        game->frame();
        return ::testing::internal::GetCapturedStdout();
    }

    // Members are destroyed in reverse order: the game goes first, then the Receiver, then the
    // sockets. printListener also has to exist before SetUp reads its port.
    LoopbackUdpSocket printListener;
    LoopbackUdpSocket sender;
    std::shared_ptr<Receiver> receiver;
    std::unique_ptr<test::GameRun> game;
};

TEST_F(ReceiverTest, EvalsThatArriveBetweenFramesRunInOrderBeforeTheScreensUpdate) {
    // Two datagrams, the second with two commands, cover both the order between messages and the
    // order of lines within one script.
    eval("print first");
    eval("sounds\nprint second");
    std::shared_ptr<SceneNode> updated;
    // The hook notes which screen is current when the mainState step is announced. If the evals
    // ran after that step, it would still see the title screen.
    game->core->onStep = [&](std::string_view step) {
        if (step == "mainState") {
            updated = game->current();
        }
    };
    const std::string out = frame();
    EXPECT_NE(out.find("first\nsecond\n"), std::string::npos) << out;
    EXPECT_TRUE(std::dynamic_pointer_cast<SoundTestState>(updated)) << "the new screen is updated in the same frame";
}

TEST_F(ReceiverTest, ReplAtTheLastResolutionWrapsTo800x600AndWalksIntoTheLevel) {
    Runtime& rt = game->runtime();
    // The frame after this applies index 7, which gives a width of 1920. The command then moves
    // one further and wraps to index 0, which is 800x600.
    rt.player->resolution = 7;
    game->frame();
    EXPECT_EQ(game->graphics->getWidth(), 1920);
    eval("repl");
    frame();
    EXPECT_EQ(rt.player->resolution, 0);
    EXPECT_EQ(game->graphics->getWidth(), 800);
    EXPECT_EQ(game->graphics->getHeight(), 600);
    EXPECT_DOUBLE_EQ(rt.screen.r_scale, 2.5);
    EXPECT_TRUE(game->currentAs<PlayState>()) << "title, worlds, levels, then the level";
}

TEST_F(ReceiverTest, EnemyTestReplDropsTheSawBossIntoTheLevel) {
    eval("EnemyTestRepl");
    frame();
    const auto level = game->currentAs<PlayState>();
    ASSERT_TRUE(level);
    int bosses = 0;
    // The members are of mixed types, so the cast picks out the bosses, and exactly one proves the
    // command did not add it twice.
    for (const auto& member : level->enemies->members) {
        bosses += std::dynamic_pointer_cast<WoodBossEnemy>(member) ? 1 : 0;
    }
    EXPECT_EQ(bosses, 1);
}

TEST_F(ReceiverTest, TonsOfRoomsLeavesFiftyButtonsOfTheFirstFiveFamilies) {
    const auto oldHolder = game->runtime().mainState;
    eval("TonsOfRoomsRepl");
    frame();
    // A different holder shows that the command replaced the object holding the screens, not just
    // the current screen inside it.
    EXPECT_NE(game->runtime().mainState, oldHolder);
    const auto screen = game->currentAs<TonsOfRooms>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->members.size(), 50u);
    const RoomTypes& order = game->runtime().data->roomTypes;
    for (const auto& member : screen->members) {
        const auto button = std::dynamic_pointer_cast<TypeButton>(member);
        ASSERT_TRUE(button && button->room);
        // A room type the table does not know gives no position, and the ASSERT below stops the
        // test before family is read from it.
        const auto position = order.position(button->room->rtype);
        ASSERT_TRUE(position) << button->room->rtype;
        EXPECT_LE(position->family, 5) << button->room->rtype;
        EXPECT_GE(button->pos.x, 0.0);
        // The left, right and bottom edges are checked against the 800x600 window, so fifty
        // buttons have to wrap into rows that still fit.
        EXPECT_LE(button->pos.x + button->w, 800.0);
        EXPECT_LE(button->pos.y + button->h, 600.0);
    }
}

TEST_F(ReceiverTest, BlockPlacementRebuildChangesTheTieBreakAndShowsATitle) {
    const auto oldHolder = game->runtime().mainState;
    eval("blockPlacementRebuild");
    frame();
    // The flag lives in the Runtime, so it survives the change of holder and applies to what is
    // built afterwards.
    EXPECT_TRUE(game->runtime().edgeTieBreakByCorner);
    EXPECT_NE(game->runtime().mainState, oldHolder);
    EXPECT_TRUE(game->currentAs<TitleScreenState>());
}

TEST_F(ReceiverTest, RestartGameBuildsANewHolderOnAFreshTitle) {
    // Leaves the title screen first. Otherwise finding a title after the restart would prove
    // nothing.
    eval("sounds");
    frame();
    const auto oldHolder = game->runtime().mainState;
    send("/restart_game", {});
    frame();
    EXPECT_NE(game->runtime().mainState, oldHolder);
    EXPECT_TRUE(game->currentAs<TitleScreenState>());
}

TEST_F(ReceiverTest, OtherAddressesAndAnEvalWithoutAStringAreReadAndDropped) {
    // Each message below that carries a script uses "sounds", which would change the screen if it
    // ran. The same screen afterwards means that none did: neither another address, nor other
    // letter case, nor a longer path.
    const auto screen = game->current();
    send("/print", {"sounds"});
    send("/EVAL", {"sounds"});
    send("/eval/x", {"sounds"});
    send("/eval", {});
    EXPECT_EQ(frame().find("eval"), std::string::npos);
    EXPECT_EQ(game->current(), screen);
    // Four datagrams and a single frame: an empty queue shows that update() drains all that is
    // waiting, including messages it ignores.
    EXPECT_FALSE(receiver->r.getNextMessage()) << "all were consumed";
}

TEST_F(ReceiverTest, AMalformedDatagramIsDroppedAndTheNextMessageStillRuns) {
    ASSERT_TRUE(sender.sendTo(receiver->port(), "not osc at all"));
    eval("print still here");
    const std::string out = frame();
    // "not osc at all" is 14 bytes long. The following message has to run in the same frame, so a
    // bad datagram must not end the reading.
    EXPECT_NE(out.find("remote control: dropped a datagram of 14 bytes"), std::string::npos) << out;
    EXPECT_NE(out.find("still here\n"), std::string::npos) << out;
}

TEST_F(ReceiverTest, ABadScriptIsOneConsoleLineAndNothingElse) {
    const auto screen = game->current();
    // The first line is valid and the second is not. Since the screen must stay the same, the
    // whole script has to be checked before its first command runs.
    eval("sounds\nlevel ../../../etc/passwd");
    const std::string out = frame();
    // Position 0 together with a single newline means that the error is the complete output of the
    // frame.
    EXPECT_EQ(out.find("eval: line 2: level: '../../../etc/passwd' is not a level id"), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(game->current(), screen);
}

TEST_F(ReceiverTest, ADatagramFromAnotherAddressNeverReachesTheGame) {
    // 127.0.0.2 routes over the loopback device too, yet is not this game's peer.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    // The port stays zero, so bind picks a free one. Just the address matters here.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(receiver->port());
    const std::string datagram = encodeOsc("/eval", {"sounds"});
    // A full send count rules out the case where the script has no effect because it was never
    // sent.
    ASSERT_EQ(::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(datagram.size()));
    ::close(fd);
    const auto screen = game->current();
    frame();
    EXPECT_EQ(game->current(), screen);
}

TEST_F(ReceiverTest, TheDraftCommandPlaysACopyOfTheLevelRecord) {
    eval("draft 1_2");
    frame();
    const auto draft = game->currentAs<DraftState>();
    // Both pointers are checked before levelData is read, as the screen could exist without its
    // record.
    ASSERT_TRUE(draft && draft->levelData);
    EXPECT_EQ(draft->levelData->filename, "1_2");
    eval("level 1_3");
    frame();
    const auto level = game->currentAs<PlayState>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->waveData->filename, "1_3");
}

TEST_F(ReceiverTest, ALevelOpenedOverALevelEndsTheOldBeatBeforeTheNewOneStarts) {
    eval("level 1_2");
    frame();
    const auto first = game->currentAs<PlayState>();
    ASSERT_TRUE(first);
    // Forgets the sounds of the first level's start, so that just the change from one level to the
    // other is recorded.
    game->recording->clearMessages();
    eval("level 1_1");
    frame();
    std::vector<std::string> transport;
    for (const PdList& list : game->recording->listsTo(PdLink::receiver)) {
        // The first atom of each list is its selector. Other messages may come in between and are
        // skipped, while a missing, doubled or swapped stop and start still fails the comparison.
        const std::string selector(list[0].asSymbol());
        if (selector == "levelStop" || selector == "levelStart") {
            transport.push_back(selector);
        }
    }
    EXPECT_EQ(transport, (std::vector<std::string>{"levelStop", "levelStart"}));
    // 27 is the key code of escape, delivered directly to the subscribers without a frame.
    game->runtime().keyPressSubs.deliver(27);
    EXPECT_TRUE(std::dynamic_pointer_cast<PauseState>(game->current())) << "escape pauses the new level";
    // The key has to reach the new level. If the replaced one still answered it, the pause screen
    // could hold the wrong level.
    EXPECT_NE(game->currentAs<PauseState>()->level(), first);
}

TEST_F(ReceiverTest, OscPrintSendsToThePrintPort) {
    // No frame is run: oscPrint sends at once, and the datagram can be read from the listener
    // straight away.
    receiver->oscPrint("hello");
    const auto datagram = printListener.receive();
    ASSERT_TRUE(datagram);
    const auto message = decodeOsc(datagram->data);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->address, "/print");
    EXPECT_EQ(message->getArgAsString(0), "hello");
}

} // namespace
} // namespace zm
