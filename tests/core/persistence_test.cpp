/*
 * Stores values as Lua text and loads them back, checking both the results and what is left on
 * disk. Each file test works in its own temporary folder, made before the test and removed after
 * it. A store is expected to write a temporary file and rename it over the target, so the tests
 * count the folder's entries to detect leftovers. The file functions return results with a reason,
 * whereas the string reader throws.
 */
#include "core/persistence.hpp"

#include "core/DataDumper.hpp"
#include "core/TablePrint.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zm {
namespace {

namespace fs = std::filesystem;

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zm-persistence-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer it is given, so it needs the
        // string's writable data, and pattern holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Binary mode keeps line ends as they are, since the result is compared byte for byte with the
    // dumper's output.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // text is on file before the next call reads it.
    static void write(const std::string& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

    // Counts direct entries and does not descend, so a folder counts as one whatever it holds.
    std::size_t filesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

// Builds fresh records on each call, so comparing two samples tests deep equality and not shared
// identity. The key "1_3" is no Lua identifier and the name holds a line break, which makes the
// writer use brackets and an escape.
Value sample() {
    auto shadow = Record::make();
    shadow->set("1_3", 1200);
    auto highscores = Record::make();
    highscores->set("shadow", shadow);
    auto save = Record::make();
    save->set("highscores", highscores);
    save->set("name", "line\nbreak");
    return save;
}

TEST_F(PersistenceTest, StoreReplacesTheFileAndLoadReadsItBack) {
    const std::string file = path("storage.lua");
    write(file, "return { old=true }");
    const auto stored = persistence::store(file, sample());
    ASSERT_TRUE(stored) << stored.reason;
    EXPECT_EQ(contents(file), DataDumper(sample()));
    EXPECT_EQ(filesInDir(), 1u) << "no temporary file is left beside the target";

    const auto loaded = persistence::load(file);
    ASSERT_TRUE(loaded) << loaded.reason;
    EXPECT_EQ(*loaded.value, sample());
    EXPECT_EQ((*loaded.value)["name"].asText(), "line\nbreak");
}

TEST_F(PersistenceTest, AFailedStoreReportsAndLeavesTheOldFileWhole) {
    const std::string missingFolder = path("no/such/folder/storage.lua");
    // Missing parent folders are not created; the reason must carry both the full path and the
    // system's error text.
    const auto intoNowhere = persistence::store(missingFolder, sample());
    EXPECT_FALSE(intoNowhere);
    EXPECT_NE(intoNowhere.reason.find(missingFolder), std::string::npos) << intoNowhere.reason;
    EXPECT_NE(intoNowhere.reason.find("No such file or directory"), std::string::npos) << intoNowhere.reason;

    // A folder in the target's place makes the final rename fail after the text was written.
    const std::string occupied = path("storage.lua");
    fs::create_directory(occupied);
    write(occupied + "/keep", "old");
    const auto overFolder = persistence::store(occupied, sample());
    EXPECT_FALSE(overFolder);
    EXPECT_NE(overFolder.reason.find("cannot replace " + occupied), std::string::npos) << overFolder.reason;
    EXPECT_EQ(contents(occupied + "/keep"), "old");
    EXPECT_EQ(filesInDir(), 1u) << "the temporary file is removed";
}

TEST_F(PersistenceTest, LoadGivesNothingAndTheReasonForMissingOrIllFormedFiles) {
    const auto missing = persistence::load(path("absent.lua"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.reason.find("cannot open"), std::string::npos) << missing.reason;

    const std::string broken = path("broken.lua");
    // The call stands on the third line of the text. The reader refuses the name with that line
    // number and does not run the file as Lua code.
    write(broken, "return {\n  a=1,\n  b=os.exit(1)\n}");
    const auto illFormed = persistence::load(broken);
    EXPECT_FALSE(illFormed);
    EXPECT_NE(illFormed.reason.find(broken + ": line 3: unknown name 'os'"), std::string::npos) << illFormed.reason;

    const auto folder = persistence::load(dir_.string());
    EXPECT_FALSE(folder);

    // A FIFO has no writer: opening it the usual way would wait for ever.
    const std::string fifo = path("storage.lua");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto pipe = persistence::load(fifo);
    EXPECT_FALSE(pipe);
    // The reason is compared whole, which shows that the file's kind was checked and the pipe was
    // not read as empty text.
    EXPECT_EQ(pipe.reason, fifo + ": not a regular file");
}

TEST(Persistence, StringFormsMatchTheWriterAndTheReader) {
    EXPECT_EQ(persistence::storeToString(sample()), DataDumper(sample()));
    EXPECT_EQ(persistence::loadFromString(persistence::storeToString(sample())), sample());
    // Without a result object to carry a reason, text that ends too early is reported by an
    // exception.
    EXPECT_THROW(persistence::loadFromString("return {"), persistence::LoadError);
}

} // namespace
} // namespace zm
