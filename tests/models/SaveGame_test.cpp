/*
 * Starts the game core with the player hooks over a small bundle and follows the save file from
 * start-up to quitting. Start-up loads the file, or keeps a damaged one under another name; writes
 * made in a frame are gathered into one save at its end; and quitting saves and waits. With a
 * connected platform the same path uses a cloud file instead of the documents folder. A test must
 * put its save file or platform in place before start(), then judges by the files, the fake
 * platform and the captured console.
 */
#include "models/SaveGame.hpp"

#include "core/Core.hpp"
#include "core/FixtureBundle.hpp"
#include "core/TableReader.hpp"
#include "core/persistence.hpp"
#include "engine/quibGraphics.hpp"
#include "models/FakePlatform.hpp"
#include "models/PlayerModel.hpp"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

// Runs start-up with the player hooks over a small bundle and a documents folder of its own.
struct SaveGameTest : ::testing::Test {
    testing::FixtureBundle bundle;
    fs::path home;
    fs::path docs;
    std::shared_ptr<quibGraphics> graphics = quibGraphics::headless(800, 600);
    // Stays null unless a test sets it before start(); without it the save goes to the documents
    // folder.
    std::shared_ptr<testing::FakePlatform> platform;
    std::string console;

    SaveGameTest() {
        bundle.addStartupAtlases();
        std::string pattern = (fs::temp_directory_path() / "zm-save-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        home = pattern;
        // None of these folders exists yet, so the first save has to create the whole path.
        docs = home / "no" / "such" / "docs";
    }
    ~SaveGameTest() override { fs::remove_all(home); }

    // Starts the core and keeps what it printed in console, replacing the text of an earlier
    // start. A failed start is recorded here but does not end the test, so a caller must check for
    // null before it uses the core.
    std::unique_ptr<Core> start() {
        CoreOptions options;
        options.bundleRoot = bundle.root();
        options.docRoot = docs.string() + "/";
        options.audio.noAudio = true;
        options.platform = platform;
        installPlayerHooks(options);
        ::testing::internal::CaptureStdout();
        std::string error;
        auto core = Core::start(graphics, std::move(options), &error);
        console = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(core, nullptr) << error;
        return core;
    }

    fs::path saveFile() const { return docs / "storage.lua"; }
    void writeSave(std::string_view text) const {
        fs::create_directories(docs);
        std::ofstream(saveFile(), std::ios::binary) << text;
    }
    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::vector<std::string> docsFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(docs)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no fixed order, and the tests compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // One frame, then waits for the saves it took; returns what the console showed.
    std::string frameAndSaves(Core& core) const {
        ::testing::internal::CaptureStdout();
        graphics->clock().beginFrame();
        core.update(graphics->getMillis());
        // Without this wait a test could look at the file before the write has ended.
        core.finishSaves();
        return ::testing::internal::GetCapturedStdout();
    }
    // Saves the way the game does and returns what the console showed.
    static std::string save(Core& core) {
        ::testing::internal::CaptureStdout();
        // Leaving saves even when nothing has changed since the last save; the test of failed
        // saves relies on this by calling it repeatedly without touching the player.
        core.exit();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(SaveGameTest, AFirstRunWithoutSaveFileOrDocumentsFolderStartsAndSavesNothingUntilAWrite) {
    auto core = start();
    ASSERT_NE(core, nullptr);
    EXPECT_NE(console.find("couldn't find file\n"), std::string::npos) << console;
    EXPECT_FALSE(fs::exists(docs)) << "start-up writes nothing";
    PlayerModel& player = *core->runtime().player;
    EXPECT_EQ(player.unlocks.size(), 2u);
    EXPECT_EQ(graphics->getWidth(), 800);
    EXPECT_EQ(graphics->getHeight(), 600);

    player.unlocks.set("RoomShooter2", true); // the first write after start-up saves the whole file
    const std::string shown = frameAndSaves(*core);
    EXPECT_NE(shown.find("unlocks\trecord\n"), std::string::npos) << shown;
    const persistence::LoadResult loaded = persistence::load(saveFile().string());
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_EQ(*loaded.value, Value(player.saveTo(Record::make())));
    // The exact list also shows that the save left no temporary file behind.
    EXPECT_EQ(docsFiles(), (std::vector<std::string>{"storage.lua"}));
}

TEST_F(SaveGameTest, TheWritesOfOneFrameMakeOneSaveAtItsEndAndQuittingWaitsForTheLast) {
    auto core = start();
    ASSERT_NE(core, nullptr);
    PlayerModel& player = *core->runtime().player;
    for (const char* room : {"RoomShooter2", "RoomHeal", "RoomMine"}) {
        player.unlocks.set(room, true); // a level that offers three new rooms
    }
    EXPECT_FALSE(fs::exists(saveFile())) << "nothing is written inside the frame";
    const std::string shown = frameAndSaves(*core);
    std::size_t saves = 0;
    // A save prints this line once, so the number of places where it is found is the number of
    // saves.
    for (std::size_t at = shown.find("unlocks\trecord\n"); at != std::string::npos;
         at = shown.find("unlocks\trecord\n", at + 1)) {
        ++saves;
    }
    EXPECT_EQ(saves, 1u) << shown;
    EXPECT_EQ(frameAndSaves(*core).find("unlocks\trecord"), std::string::npos)
        << "a frame without writes saves nothing";

    player.highscores.set("1_2", 300);
    save(*core); // quitting before the frame ends still saves it, and waits for the write
    const persistence::LoadResult loaded = persistence::load(saveFile().string());
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_EQ(*loaded.value, Value(player.saveTo(Record::make())));
}

TEST_F(SaveGameTest, StartUpRestoresTheSaveAndHoldsTheWindowAtItsSize) {
    // Index 2 stands for 1280 by 720, so start-up has to reshape the window, which the fixture
    // opened at 800 by 600.
    writeSave("return { fullscreen=1, resolution=2, highscores={ shadow={ [\"1_3\"]=1200 } } }");
    auto core = start();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(console.find("couldn't find file"), std::string::npos) << console;
    EXPECT_EQ(core->runtime().player->highscores.get("1_3"), 1200);
    EXPECT_EQ(graphics->getWidth(), 1280);
    EXPECT_EQ(graphics->getHeight(), 720);
    EXPECT_DOUBLE_EQ(core->runtime().screen.r_scale, 4.0) << "metrics taken after the window was shaped";

    graphics->backend().setWindowSize(700, 500); // resized by hand
    graphics->clock().beginFrame();
    core->update(graphics->getMillis());
    EXPECT_EQ(graphics->getWidth(), 1280) << "the frame puts the chosen size back";
}

TEST_F(SaveGameTest, AStoredFullScreenChoiceLeavesTheWindowShapeAlone) {
    // Index 5 would pick a window size, but 0 asks for full screen, so the width stays at 800.
    writeSave("return { fullscreen=0, resolution=5 }");
    auto core = start();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(graphics->isFullScreen());
    EXPECT_EQ(graphics->getWidth(), 800);
}

TEST_F(SaveGameTest, AnUnreadableSaveIsKeptBesideTheNewOne) {
    // The first text breaks off and cannot be parsed; the second parses but gives a number instead
    // of a record. Both must be treated as unreadable.
    for (const std::string_view broken : {"local t = { unlocks=", "return 5"}) {
        SCOPED_TRACE(broken);
        // Clears the copy kept in the previous round, which would otherwise push this round's copy
        // to the name ending in .2.
        fs::remove_all(docs);
        writeSave(broken);
        auto core = start();
        ASSERT_NE(core, nullptr);
        EXPECT_NE(console.find("couldn't find file\n"), std::string::npos) << console;
        EXPECT_NE(console.find("storage.lua.unreadable"), std::string::npos) << console;
        EXPECT_EQ(core->runtime().player->unlocks.size(), 2u) << "the player keeps the defaults";
        save(*core);
        EXPECT_EQ(contents(docs / "storage.lua.unreadable"), broken);
        EXPECT_TRUE(persistence::load(saveFile().string()));
    }

    // A second unreadable file does not replace the first one kept.
    writeSave("garbage");
    auto core = start();
    // There is no storage.lua in the list: start-up moves the unreadable file aside, and nothing
    // has been saved since.
    EXPECT_EQ(docsFiles(), (std::vector<std::string>{"storage.lua.unreadable", "storage.lua.unreadable.2"}));
    EXPECT_EQ(contents(docs / "storage.lua.unreadable.2"), "garbage");
}

TEST_F(SaveGameTest, FieldsOfTheWrongKindAreNamedOnceAndTheFileAsItWasIsKeptBeforeTheFirstWrite) {
    // Good and bad fields side by side: an unknown name, text where a number or boolean belongs,
    // and sound values next to them in the same maps. Only the bad entries may be lost, so 1_3
    // stays while 1_4 goes.
    const std::string original = "return { fullscreen=1, resolution=\"2\", colour=\"red\","
                                 " highscores={ shadow={ [\"1_3\"]=1200, [\"1_4\"]=\"900\" } },"
                                 " unlocks={ shadow={ world_blue=\"true\", level_data_2_1=true } },"
                                 " leaderboards={ scores={ [\"1_3\"]={ value=1200, dirty=\"no\" } } } }";
    writeSave(original);
    auto core = start();
    ASSERT_NE(core, nullptr);
    const PlayerModel& player = *core->runtime().player;
    EXPECT_EQ(player.highscores.get("1_3"), 1200) << "every field that can be read is kept";
    EXPECT_FALSE(player.highscores.contains("1_4"));
    EXPECT_EQ(player.unlocks.get("level_data_2_1"), true);
    EXPECT_FALSE(player.unlocks.contains("world_blue"));
    EXPECT_EQ(player.resolution, 0);
    ASSERT_NE(player.leaderboards.find("1_3"), nullptr);
    // The text \"no\" is not read as false. The mark takes its default, true, so the score will be
    // sent again.
    EXPECT_TRUE(player.leaderboards.find("1_3")->dirty);

    const std::string line =
        "the save file " + saveFile().string() +
        " has fields that could not be read and were left out (colour, highscores.1_4,"
        " unlocks.world_blue, resolution, leaderboards.scores.1_3.dirty); as it was, it is kept as " +
        saveFile().string() + ".unreadable\n";
    EXPECT_NE(console.find(line), std::string::npos) << console;
    // The first and the last match are the same place, so the message appears once.
    EXPECT_EQ(console.find("left out"), console.rfind("left out")) << "one line";
    EXPECT_EQ(console.find("couldn't find file"), std::string::npos);

    save(*core);
    EXPECT_EQ(contents(docs / "storage.lua.unreadable"), original);
    const persistence::LoadResult saved = persistence::load(saveFile().string());
    ASSERT_TRUE(saved) << saved.reason;
    EXPECT_EQ((*saved.value)["highscores"]["shadow"]["1_3"].asNumber(), 1200);

    // A clean file says nothing and keeps no copy.
    fs::remove(docs / "storage.lua.unreadable");
    // Ends the old core before the next one starts; a plain assignment would destroy it only after
    // the new one was running. The reference player points into the old core and must not be used
    // from here on.
    core.reset();
    core = start();
    EXPECT_EQ(console.find("left out"), std::string::npos) << console;
    EXPECT_EQ(docsFiles(), (std::vector<std::string>{"storage.lua"}));
}

// Takes away the power to write where the mode bits forbid it, which a process run as root has.
void obeyFileModes() {
    // Version 3 of this interface spreads the capability bits over two structs of 32 bits each,
    // which is why data has two elements. CAP_DAC_OVERRIDE lies in the first. The pid 0 means the
    // caller itself.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) == 0) {
        data[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header, data);
    }
}

TEST_F(SaveGameTest, AnUnreadableSaveInAFolderThatCannotBeWrittenIsNotSaidToBeReplaced) {
    writeSave("return {");
    // The file can still be read, but without write permission on the folder it can be neither
    // renamed nor given a copy beside it.
    fs::permissions(docs, fs::perms::owner_read | fs::perms::owner_exec);
    // The block runs in a child process, so the dropped capability does not affect later tests.
    // The pattern is matched against stderr, so the child copies the console there, and it exits
    // with 0 only if the core started and the console never speaks of replacing the file.
    EXPECT_EXIT(
        {
            obeyFileModes();
            auto core = start();
            std::fputs(console.c_str(), stderr);
            std::exit(core && console.find("replace") == std::string::npos ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "could not be kept aside \\(Permission denied\\) and stays in place");
    // Gives the permissions back so that the fixture can delete the folder.
    fs::permissions(docs, fs::perms::owner_all);
    EXPECT_EQ(contents(saveFile()), "return {");
}

TEST_F(SaveGameTest, AnInterruptedSaveLeavesTheOldFileWholeAndItsLeftoverIsCleared) {
    writeSave("return { resolution=3 }");
    // What a save killed halfway leaves: its temporary file, cut short, beside the untouched save.
    const fs::path leftover = docs / "storage.lua.tmp-Ab12Cd";
    std::ofstream(leftover, std::ios::binary) << "local t = {\n  achievements={";
    // Start-up tells an abandoned leftover from one in use by its age, so this one is dated an
    // hour back, after the write that set its time to now.
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // A fresh one may belong to another copy of the game that is saving right now.
    std::ofstream(docs / "storage.lua.tmp-Xy34Zw", std::ios::binary) << "local t = {";
    auto core = start();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->runtime().player->resolution, 3);
    EXPECT_EQ(docsFiles(), (std::vector<std::string>{"storage.lua", "storage.lua.tmp-Xy34Zw"}));
}

TEST_F(SaveGameTest, AFailedSaveIsReportedOnceUntilASaveWorksAgainAndTheGameGoesOn) {
    auto core = start();
    ASSERT_NE(core, nullptr);
    fs::create_directories(docs.parent_path());
    // A plain file holds the folder's name, so creating the documents folder must fail.
    std::ofstream(docs) << "a file where the folder should be";
    std::string shown;
    EXPECT_NO_THROW(shown = save(*core));
    EXPECT_NE(shown.find("couldn't save: cannot make the documents folder"), std::string::npos) << shown;
    for (int i = 0; i < 3; ++i) {
        shown = save(*core);
        EXPECT_EQ(shown.find("couldn't save"), std::string::npos) << "said once: " << shown;
    }

    fs::remove(docs);
    // This save works, and with that the next failure counts as new and is reported again.
    EXPECT_EQ(save(*core).find("couldn't save"), std::string::npos);
    EXPECT_TRUE(persistence::load(saveFile().string()));

    fs::remove(saveFile());
    // Here the temporary file can be written, but renaming a file onto a directory fails, so the
    // error comes from the last step of the save.
    fs::create_directories(saveFile()); // a folder in the file's place: the final rename fails
    EXPECT_NO_THROW(shown = save(*core));
    EXPECT_NE(shown.find("couldn't save: cannot replace"), std::string::npos) << "a new run of failures: " << shown;
    EXPECT_TRUE(fs::is_directory(saveFile()));
}

TEST_F(SaveGameTest, AConnectedPlatformKeepsTheSaveInItsCloudFile) {
    platform = std::make_shared<testing::FakePlatform>();
    platform->cloudFiles["storage.lua"] = "return { resolution=1, unlocks={ shadow={ world_blue=true } } }";
    auto core = start();
    ASSERT_NE(core, nullptr);
    PlayerModel& player = *core->runtime().player;
    EXPECT_EQ(player.resolution, 1);
    EXPECT_TRUE(player.unlocks.get("world_blue").value_or(false));

    player.highscores.set("1_1", 10);
    frameAndSaves(*core);
    EXPECT_FALSE(fs::exists(docs)) << "nothing goes to the documents folder while connected";
    const ReadResult cloud = readTableLiteral(platform->cloudFiles["storage.lua"]);
    ASSERT_TRUE(cloud) << cloud.error;
    EXPECT_EQ(cloud.text->value["highscores"]["shadow"]["1_1"].asNumber(), 10);

    platform->cloudWritesFail = true;
    const std::string shown = save(*core);
    // The part after the last colon is the platform's own error text, passed on to the console.
    EXPECT_NE(shown.find("couldn't save to the cloud file storage.lua: the cloud is full"), std::string::npos);
}

TEST_F(SaveGameTest, PlatformResultsArriveDuringTheFrame) {
    platform = std::make_shared<testing::FakePlatform>();
    auto core = start();
    ASSERT_NE(core, nullptr);
    PlayerModel& player = *core->runtime().player;
    // The fake platform holds its answer until runCallbacks(), so the report is still waiting
    // here. The core's update has to make that call, and the record then stops being under way.
    player.leaderboards.addScore("1_3", 700);
    EXPECT_EQ(platform->reportsWaiting(), 1u);
    EXPECT_TRUE(player.leaderboards.find("1_3")->reporting);
    graphics->clock().beginFrame();
    core->update(graphics->getMillis());
    EXPECT_EQ(platform->reportsWaiting(), 0u);
    EXPECT_FALSE(player.leaderboards.find("1_3")->reporting);
}

TEST_F(SaveGameTest, AnUnreadableCloudFileIsKeptUnderAnotherName) {
    platform = std::make_shared<testing::FakePlatform>();
    platform->cloudFiles["storage.lua"] = "return {";
    auto core = start();
    ASSERT_NE(core, nullptr);
    EXPECT_NE(console.find("couldn't find file\n"), std::string::npos);
    save(*core);
    // The damaged text is kept in a second cloud file, and the save puts readable text back under
    // the usual name.
    EXPECT_EQ(platform->cloudFiles["storage.lua.unreadable"], "return {");
    EXPECT_TRUE(readTableLiteral(platform->cloudFiles["storage.lua"]));
}

} // namespace
} // namespace zm
