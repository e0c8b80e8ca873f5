/*
 * Runs the built zmdata program as a separate process and checks its exit status and printed text.
 * Each test hands Lua source to runZmdata, which writes it to a temporary file, runs the tool on
 * it and collects the result in a ToolRun.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    // Stays -1 when the tool could not be started or did not exit normally.
    int status = -1;
    std::string output;
};

// Runs zmdata on a file holding text; output joins stdout and stderr.
ToolRun runZmdata(const std::string& text) {
    // The process id keeps test processes running side by side from sharing a file.
    const fs::path file = fs::temp_directory_path() / ("zmdata-" + std::to_string(::getpid()) + ".lua");
    // The unnamed stream closes at the end of this statement, so the text is on file before the
    // tool starts.
    std::ofstream(file, std::ios::binary) << text;
    const std::string command = std::string(ZM_BUILD_DIR) + "/tools/zmdata/zmdata '" + file.string() + "' 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    // A line longer than 255 characters arrives in pieces, which the appending joins again.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    // Waits for the tool to end, so the file is removed only after it has been read.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove(file);
    return run;
}

TEST(Zmdata, PrintsTheValueThroughTheWriter) {
    const ToolRun run =
        runZmdata("-- Persistent Data\nlocal obj1 = {\n\t[\"b\"] = 1;\n\t['a'] = \"x\";\n}\nreturn obj1\n");
    EXPECT_EQ(run.status, 0);
    // Keys come out sorted, though b was written first.
    EXPECT_EQ(run.output, "return { a=\"x\", b=1 }\n");
}

TEST(Zmdata, PrintsGlobalsByName) {
    const ToolRun run = runZmdata("roomTypes = { 'RoomRentable' }\nroomDescriptions = { RoomRentable = 'rent' }\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "roomTypes = { \"RoomRentable\" }\nroomDescriptions = { RoomRentable=\"rent\" }\n");
}

TEST(Zmdata, ReportsTheReadersErrorAndFails) {
    const ToolRun run = runZmdata("return {\n  a = 1,\n  b = \n}");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("line 4: expected a value, found '}'"), std::string::npos) << run.output;
}

} // namespace
